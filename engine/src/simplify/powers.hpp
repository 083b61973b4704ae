#pragma once
// The canonical power: trivial exponents and bases removed, exact integer
// and rational powers computed, powers of commutative products and of
// powers rewritten, sqrt(x)² undone.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

Expression simplify_power(const Expression& base, const Expression& exponent);

}  // namespace quorvane::simplify
