#pragma once
// The wrapper of the JavaScript class Expression: one Expression by value.
#include <optional>

#include "core/expression.hpp"
#include "runtime/convert.hpp"

namespace quorvane_node {

struct JsExpression {
  using Value = quorvane::Expression;
  static constexpr ClassInfo info = class_info("Expression", "JsExpression", "expression");

  // Every expression that crosses into a call (receiver and arguments) is
  // refused when it is deeper than the engine's recursion limit, or larger
  // than kMaxUnsharedNodes with shared subtrees counted at each occurrence.
  static std::optional<JsError> check(const Value& expression);
};

template <>
struct WrapperFor<quorvane::Expression> {
  using type = JsExpression;
};

}  // namespace quorvane_node
