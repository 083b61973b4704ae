#pragma once
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline functions::evaluators {

// zeta at an integer: exact at 0, at the even integers 2 to 10 and at the
// negative integers (-1/12, 1/120, -1/252, 1/240, and 0 at negative even
// ones); the unevaluated "zeta"(1) at the pole; a Float elsewhere.
Expression zeta_integer(std::int64_t n);

}  // namespace quorvane::functions::evaluators
