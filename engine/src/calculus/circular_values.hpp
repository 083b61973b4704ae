#pragma once
// Exact values of sine and cosine at rational multiples of π. The
// simplifier knows the first quadrant; a limit meets every multiple of π/2,
// where a pole of tan, cot, sec or csc is shown only by an exact zero.
#include <optional>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// sin(r·π) or cos(r·π) for an exact rational r, brought into the first
// quadrant by the periods and symmetries and then simplified; nothing for
// another name or argument.
std::optional<Expression> circular_value(std::string_view name, const Expression& argument);

// e with every such sine and cosine replaced by its value, then simplified.
Expression with_circular_values(const Expression& e);

}  // namespace quorvane::calculus
