#pragma once
// Guards for the recursive rewrites: trees deeper than the engine's limit are
// handed back unchanged, deep ones are walked on a large stack.
#include <optional>
#include <utility>

#include "core/deep_stack.hpp"
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Runs walk() for e, on the deep stack when e is deep. A tree deeper than
// kMaxExpressionDepth is not walked: the rewrites leave it as it is.
template <class Walk>
Expression walk_guarded(const Expression& e, Walk&& walk) {
  if (e.depth() > kMaxExpressionDepth) return e;
  if (fits_on_this_stack(e.depth())) return walk();
  std::optional<Expression> out;
  run_on_deep_stack([&] { out.emplace(walk()); });
  return std::move(*out);
}

// The same guard for walks that answer a yes/no question; a tree too deep to
// walk answers `too_deep`.
template <class Walk>
bool test_guarded(const Expression& e, bool too_deep, Walk&& walk) {
  if (e.depth() > kMaxExpressionDepth) return too_deep;
  if (fits_on_this_stack(e.depth())) return walk();
  bool out = too_deep;
  run_on_deep_stack([&] { out = walk(); });
  return out;
}

}  // namespace quorvane::simplify
