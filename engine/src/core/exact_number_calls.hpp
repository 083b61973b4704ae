#pragma once
// Whether a call of exact numbers (sin(2), exp(1/3)) may stand where the
// readers of values made from exact input look (simplify/made_values.hpp):
// the operands of sums and products, the base of a power, a call and the
// call that is its one argument. Each node keeps the answer for its tree
// from the moment it is built, so that the sums and products that hold no
// such call, nearly all of them, are passed over without a walk.
#include "core/expression.hpp"

namespace quorvane::inline core {

// False only where no such call stands there; a node walk decides the rest.
bool may_reach_exact_number_call(const Expression& e) noexcept;

}  // namespace quorvane::core
