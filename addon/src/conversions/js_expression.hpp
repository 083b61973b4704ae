#pragma once
// The wrapper of the JavaScript class Expression: one Expression by value.
#include <cstddef>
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

  // The native memory the JavaScript engine is told an Expression object
  // holds: its nodes counted at each occurrence (read from the root, so at
  // no cost), up to a cap, so that a tree sharing its subtrees is not taken
  // for one that needs a collection at every call.
  static std::size_t native_bytes(const Value& expression);
};

template <>
struct WrapperFor<quorvane::Expression> {
  using type = JsExpression;
};

}  // namespace quorvane_node
