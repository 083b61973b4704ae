#pragma once
#include <optional>
#include <utility>

#include "core/deep_stack.hpp"
#include "core/expression.hpp"

namespace quorvane {

// Runs a recursive walk over `tree`, moving to a large stack first when the
// tree is deep enough to exhaust the caller's.
template <class Walk>
auto walk_on_fitting_stack(const Expression& tree, Walk&& walk) -> decltype(walk()) {
  if (tree.depth() <= kDeepRecursionThreshold || on_deep_stack()) return walk();
  std::optional<decltype(walk())> out;
  run_on_deep_stack([&] { out.emplace(walk()); });
  return std::move(*out);
}

}  // namespace quorvane
