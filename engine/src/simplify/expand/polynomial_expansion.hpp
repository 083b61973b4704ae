#pragma once
// Expansion of polynomial trees on packed exponent vectors. A tree made
// only of exact integers (Integers, BigIntegers, Rationals written with
// denominator 1), commutative symbols, sums, products and powers with
// Integer exponents is multiplied out on (coefficient, monomial) terms and
// turned into a tree once, at the end.
//
// The result is the very tree that the term-by-term expansion builds: like
// terms merge exactly as the canonical sum merges them, coefficients keep
// the number kind the canonical constructors give them (machine words
// widening to GMP, a Rational with denominator 1 where the product of two
// Integers overflows), and the final terms take the canonical order, read
// off the monomials. Whatever could make the two differ (a distribution
// past kMaxDistributedProducts, a power left unexpanded, an exponent past
// the packed range, a coefficient near the exact-number bound) gives no
// result, and the caller expands term by term.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The expanded form of a polynomial tree, or nothing when the tree is not
// one or its expansion is left to the term-by-term path.
std::optional<Expression> expand_polynomial(const Expression& e);

}  // namespace quorvane::simplify
