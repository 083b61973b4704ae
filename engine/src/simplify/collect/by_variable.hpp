#pragma once
// Collection of the terms of a sum by the powers of one variable.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The sum regrouped as constant + Σ c_p·v^p with exact integer coefficients.
// Terms that are not an integer times a power of v are carried unchanged
// after the collected ones, so the result equals the given sum. A non-sum
// comes back unchanged.
Expression collect(const Expression& e, const Symbol& v);

}  // namespace quorvane::simplify
