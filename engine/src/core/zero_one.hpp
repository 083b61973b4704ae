#pragma once
#include "core/expression.hpp"

namespace quorvane::inline core {

// A number node is zero when it is Integer 0, a Float below 1e-10 in
// magnitude (NaN is not), or an arbitrary-precision zero. Any other node is
// simplified first and is zero only when that gives a zero number.
bool is_zero(const Expression& e);
// The same with Number::is_one (a Float within 1e-10 of 1 counts).
bool is_one(const Expression& e);

}  // namespace quorvane::core
