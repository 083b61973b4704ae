#pragma once
// Floats read as the exact rationals they are, for the polynomial
// algorithms that work on exact coefficients: 1.0 is 1, 0.5 is 1/2, and
// 0.1 is the dyadic rational nearest to a tenth that the float holds.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline polynomials {

// e with every finite Float in its sums, products and powers replaced by its
// exact rational value, rebuilt through the canonical constructors; none
// when it holds no such float. Infinite and NaN floats stay.
std::optional<Expression> exact_floats(const Expression& e);

}  // namespace quorvane::polynomials
