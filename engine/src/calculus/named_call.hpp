#pragma once
// Calls that the calculus code builds by name. Each is named as the parser
// names the same call written out (atan as arctan, asin as arcsin), so a
// derivative, antiderivative or solution compares equal to its parsed
// formula and reaches the function registry under its registered name.
#include <string_view>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The raw call name(args), by the parser's name for `name`.
Expression named_call(std::string_view name, std::vector<Expression> args);

}  // namespace quorvane::calculus
