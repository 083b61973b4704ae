#pragma once
// Simplification of a function call: its arguments simplified, the inverse
// pairs exp(ln x) and ln(exp x) removed, then the call's value asked of the
// function evaluation.
#include <span>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

Expression simplify_function(std::string_view name, std::span<const Expression> args);
// The same for a call expression, which comes back as it is when neither
// its arguments nor the call change.
Expression simplify_call(const Expression& call);

}  // namespace quorvane::simplify
