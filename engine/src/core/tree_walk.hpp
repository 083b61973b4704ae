#pragma once
#include <cstddef>
#include <unordered_set>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline core {

// Depth-first walk with an explicit stack, safe on any depth: step(e, stack)
// pushes the children it wants visited and returns false to stop the walk.
// Returns false when a step stopped it.
template <class Step>
bool walk_tree(const Expression& root, Step step) {
  std::vector<const Expression*> stack{&root};
  while (!stack.empty()) {
    const Expression* e = stack.back();
    stack.pop_back();
    if (!step(e, stack)) return false;
  }
  return true;
}

// The same walk for questions whose answer does not depend on how often a
// shared subtree occurs: once the walk has grown past a few hundred steps,
// a compound node met again is skipped, so a tree sharing its subtrees
// costs its distinct nodes rather than its unshared size.
template <class Step>
bool walk_distinct_nodes(const Expression& root, Step step) {
  constexpr std::size_t kStepsBeforeRemembering = 256;
  std::vector<const Expression*> stack{&root};
  std::unordered_set<const void*> seen;
  std::size_t steps = 0;
  while (!stack.empty()) {
    const Expression* e = stack.back();
    stack.pop_back();
    if (e->is_compound() && ++steps > kStepsBeforeRemembering && !seen.insert(e->node_for_equality()).second) {
      continue;
    }
    if (!step(e, stack)) return false;
  }
  return true;
}

// Pushes the operands of sums and products (and of sets when asked), the
// base and exponent of powers and the arguments of calls: the children of
// the arithmetic walks, which do not enter any other node.
inline void push_arithmetic_children(const Expression& node, std::vector<const Expression*>& stack,
                                     bool with_sets = false) {
  switch (node.kind()) {
    case ExprKind::Set:
      if (!with_sets) break;
      [[fallthrough]];
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& child : node.operands()) stack.push_back(&child);
      break;
    case ExprKind::Pow:
      stack.push_back(&node.base());
      stack.push_back(&node.exponent());
      break;
    case ExprKind::Function:
      for (const Expression& child : node.function_args()) stack.push_back(&child);
      break;
    default: break;
  }
}

}  // namespace quorvane::core
