#pragma once
// Expansion of polynomial trees on exponent vectors. A tree made only of
// Integers, commutative symbols, sums, products and powers with Integer
// exponents is multiplied out on (coefficient, exponent vector) terms and
// turned into a tree once, at the end.
//
// The result is the very tree that the term-by-term expansion builds: the
// terms are kept in the order in which that expansion meets them, like
// terms merge into the first one met, and every step ends with the stable
// sort of the canonical order, read off the exponent vectors. Whatever
// could make the two differ (a coefficient that might leave the 64-bit
// range, a distribution past kMaxDistributedProducts, a power left
// unexpanded) gives no result, and the caller expands term by term.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The expanded form of a polynomial tree, or nothing when the tree is not
// one or its expansion is left to the term-by-term path.
std::optional<Expression> expand_polynomial(const Expression& e);

}  // namespace quorvane::simplify
