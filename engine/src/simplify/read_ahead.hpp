#pragma once
// Reading ahead in long lists of operands: their nodes lie anywhere in
// memory, so a pass over a long list would wait on each node in turn. The
// node of the item a few places ahead is requested early, and the operand
// list of the one half as far ahead, whose node has arrived by then.
#include <cstddef>
#include <span>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

inline void read_ahead(std::span<const Expression> items, std::size_t at) noexcept {
  constexpr std::size_t kNodeDistance = 16, kListDistance = 8;
  if (at + kNodeDistance < items.size() && items[at + kNodeDistance].is_compound())
    __builtin_prefetch(items[at + kNodeDistance].node_for_equality());
  if (at + kListDistance < items.size()) {
    const Expression& e = items[at + kListDistance];
    if (e.is_mul() || e.is_add()) __builtin_prefetch(e.operands().data());
  }
}

}  // namespace quorvane::simplify
