#pragma once
#include <optional>
#include <string>
#include <utility>

#include "core/deep_stack.hpp"
#include "core/expression.hpp"
#include "core/math_error.hpp"

namespace quorvane::inline core {

// Runs a recursive walk over `tree`, moving to a large stack first when the
// tree is deep enough to exhaust the caller's.
template <class Walk>
auto walk_on_fitting_stack(const Expression& tree, Walk&& walk) -> decltype(walk()) {
  if (fits_on_this_stack(tree.depth())) return walk();
  std::optional<decltype(walk())> out;
  run_on_deep_stack([&] { out.emplace(walk()); });
  return std::move(*out);
}

// The same for walks that rebuild through the simplifier at every level,
// whose cost grows with the square of the depth: trees deeper than
// kMaxExpressionDepth are refused with NotImplemented naming `operation`.
template <class Walk>
MathResult<Expression> bounded_walk(const Expression& tree, std::string_view operation, Walk&& walk) {
  if (tree.depth() > kMaxExpressionDepth)
    return MathError::not_implemented(std::string(operation) + " of an expression nested deeper than " +
                                      std::to_string(kMaxExpressionDepth) + " levels");
  return walk_on_fitting_stack(tree, std::forward<Walk>(walk));
}

}  // namespace quorvane::core
