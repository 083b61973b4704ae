#pragma once
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline functions::evaluators {

// The call left as written: a raw function node under `name` holding copies
// of the arguments, nothing simplified.
inline Expression unevaluated(std::string_view name, const Expression& arg) { return Expression::function(name, {arg}); }
inline Expression unevaluated(std::string_view name, const Expression& a, const Expression& b) {
  return Expression::function(name, {a, b});
}

}  // namespace quorvane::functions::evaluators
