#pragma once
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

}  // namespace quorvane
