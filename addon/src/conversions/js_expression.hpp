#pragma once
// The wrapper of the JavaScript class Expression: one Expression by value.
#include <cstddef>
#include <cstdint>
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
  // Both measures are recorded in the box when it is made (check_facts),
  // so that the check does not touch the tree.
  static std::uint64_t check_facts(const Value& expression);
  static std::optional<JsError> check(std::uint64_t facts);

  // An expression never changes once boxed. Reading an array of them, the
  // node of each is requested as soon as it is read, and copied later.
  static void prefetch(const Value& expression) noexcept {
    if (expression.is_compound()) __builtin_prefetch(expression.node_for_equality(), 1);
  }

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
