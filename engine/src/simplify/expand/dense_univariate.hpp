#pragma once
// Expansion of polynomial trees in one symbol on dense coefficient lists:
// the sums, products and small powers of sums are multiplied out on lists
// of GMP integers, constant first (long products through one product of
// integers that hold them, Kronecker's substitution), and the tree is
// built once, at the end, by the same builder as the expansion on exponent
// vectors. The result is the tree the term-by-term expansion builds; what
// could make the two differ (a Rational coefficient, a product of two
// machine numbers that leaves 64 bits, which the canonical product makes a
// Rational, a distribution past kMaxDistributedProducts, a coefficient near
// the exact-number bound, an exponent past the packed range) gives no
// result, and the expansion on exponent vectors takes the tree.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The expanded form of e, a polynomial tree in `symbol` alone (as
// PolynomialExpansion::read accepts it), or nothing as above.
std::optional<Expression> expand_univariate(const Expression& e, const Expression& symbol);

}  // namespace quorvane::simplify
