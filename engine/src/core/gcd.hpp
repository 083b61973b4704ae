#pragma once
#include "core/expression.hpp"

namespace quorvane {

// The greatest common divisor of two expressions: the exact gcd of two
// integers (Integer or BigInteger), the primitive gcd of two integer polynomials in the one variable
// of a, and Integer 1 whenever neither applies. Never fails.
Expression gcd(const Expression& a, const Expression& b);

}  // namespace quorvane
