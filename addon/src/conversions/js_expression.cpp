#include "conversions/js_expression.hpp"

#include <string>

namespace quorvane_node {

std::optional<JsError> JsExpression::check(const Value& expression) {
  const std::uint32_t depth = expression.depth();
  if (depth <= quorvane::kMaxExpressionDepth) return std::nullopt;
  return invalid_arg("Expression is nested " + std::to_string(depth) + " levels deep; the limit is " +
                     std::to_string(quorvane::kMaxExpressionDepth));
}

}  // namespace quorvane_node
