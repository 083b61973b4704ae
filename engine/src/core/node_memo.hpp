#pragma once
// The results of one rebuilding walk, kept per compound node. Trees share
// their subtrees, so a walk that meets a node again answers from here and
// costs the distinct nodes of the tree rather than its unshared size (which
// can be exponential in the number of nodes).
//
// A walk stores one result per distinct node it meets, thousands per call,
// so the results sit in one flat table (open addressing, linear probing,
// at most half full) rather than in a node per entry.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline core {

class NodeMemo {
 public:
  NodeMemo() = default;
  // Room for about `nodes` results without growing, made at the first.
  explicit NodeMemo(std::size_t nodes) {
    while (first_capacity_ < 2 * nodes && first_capacity_ < kMaxReservedSlots) first_capacity_ *= 2;
  }

  // The result for e: remembered, or computed now and remembered. Leaves
  // are cheap to rebuild and are not kept. The computation may itself use
  // the memo.
  template <class Compute>
  Expression get_or(const Expression& e, Compute&& compute) {
    if (!e.is_compound()) return compute();
    if (const Expression* found = find(e.node_for_equality())) return *found;
    Expression result = compute();
    insert(e.node_for_equality(), result);
    return result;
  }

  bool contains(const Expression& e) const { return e.is_compound() && find(e.node_for_equality()) != nullptr; }

 private:
  struct Slot {
    const void* key = nullptr;  // nullptr marks a free slot
    Expression value;
  };

  std::size_t home(const void* key) const noexcept {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  const Expression* find(const void* key) const noexcept {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = home(key);; at = (at + 1) & mask) {
      if (slots_[at].key == key) return &slots_[at].value;
      if (slots_[at].key == nullptr) return nullptr;
    }
  }

  void insert(const void* key, Expression value) {
    if (2 * (size_ + 1) > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = home(key);
    while (slots_[at].key != nullptr) at = (at + 1) & mask;
    slots_[at] = Slot{key, std::move(value)};
    ++size_;
  }

  void grow() { resize(slots_.empty() ? first_capacity_ : 2 * slots_.size()); }

  void resize(std::size_t capacity) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(capacity));
    shift_ = 64;
    for (std::size_t n = capacity; n > 1; n >>= 1) --shift_;
    size_ = 0;
    for (Slot& slot : old)
      if (slot.key != nullptr) insert(slot.key, std::move(slot.value));
  }

  // A reservation made from an estimate stays small; a larger walk grows.
  static constexpr std::size_t kMaxReservedSlots = std::size_t{1} << 16;

  // The tree being walked keeps every key node alive for the walk.
  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  unsigned shift_ = 64;  // 64 - log2(capacity)
  std::size_t first_capacity_ = 64;
};

}  // namespace quorvane::core
