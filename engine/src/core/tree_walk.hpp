#pragma once
#include <cstddef>
#include <unordered_set>
#include <vector>

#include "core/expression.hpp"

namespace quorvane {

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

}  // namespace quorvane
