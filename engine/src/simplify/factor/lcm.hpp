#pragma once
// The least common multiple of two expressions.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Two whole numbers: |a·b| / gcd(a, b), exactly (0 when either is 0). Any
// other pair: the unevaluated call lcm(a, b).
Expression lcm(const Expression& a, const Expression& b);

}  // namespace quorvane::simplify
