#pragma once
// Simplification of a function call: its arguments simplified, the inverse
// pairs exp(ln x) and ln(exp x) removed, then the call's value asked of the
// function evaluation.
#include <span>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane {

Expression simplify_function(std::string_view name, std::span<const Expression> args);

}  // namespace quorvane
