#pragma once
// What every entry into the canonical simplifier shares: the depth bound,
// the large stack for deep trees and the memo of one top-level call.
#include <cstdint>
#include <optional>
#include <span>

#include "core/deep_stack.hpp"
#include "core/expression.hpp"

namespace quorvane::inline simplify {

struct ScopeState;

// Keeps the results of `simplify` for the duration of the outermost
// simplifier call on this thread. Simplification is a pure function of the
// tree, so a repeated subtree (and the re-simplification of an already
// simplified one) is answered from the memo.
class SimplifyScope {
 public:
  SimplifyScope();
  ~SimplifyScope();
  SimplifyScope(const SimplifyScope&) = delete;
  SimplifyScope& operator=(const SimplifyScope&) = delete;

 private:
  // This thread's state, found once: in a shared library every lookup of a
  // thread-local is a call.
  ScopeState* state_;
  bool owner_;
};

std::optional<Expression> simplify_memo_lookup(const Expression& e);
void simplify_memo_store(const Expression& e, const Expression& result);

// The depth of a node holding these operands.
inline std::uint32_t list_depth(std::span<const Expression> items) noexcept {
  std::uint32_t deepest = 0;
  for (const Expression& e : items) deepest = e.depth() > deepest ? e.depth() : deepest;
  return deepest + 1;
}

// Runs a simplifier entry: inputs deeper than kMaxExpressionDepth get the
// fallback (their unevaluated form); deep ones run on a large stack.
template <class Compute, class Fallback>
Expression run_simplifier(std::uint32_t depth, Compute&& compute, Fallback&& fallback) {
  if (depth > kMaxExpressionDepth) return fallback();
  if (!fits_on_this_stack(depth)) {
    Expression result;
    run_on_deep_stack([&] {
      SimplifyScope scope;
      result = compute();
    });
    return result;
  }
  SimplifyScope scope;
  return compute();
}

}  // namespace quorvane::simplify
