#pragma once
// The value of a function call whose arguments are already simplified,
// asked of the function evaluation: a value for the call, or none when it
// stays a call of these arguments.
#include <optional>
#include <string_view>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The value that replaces the call; none when the call stays a call of
// these arguments.
std::optional<Expression> function_call_value(std::string_view name, const std::vector<Expression>& simplified_args);

}  // namespace quorvane::simplify
