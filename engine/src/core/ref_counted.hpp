#pragma once
#include <atomic>
#include <cstdint>

namespace quorvane::inline core::detail {

// An atomic reference count for immutable shared payloads. A payload starts
// with one holder; the last release deletes it. The top bit of the word is a
// one-way mark that the payload's owner may set for a fact learnt about it
// after construction.
class RefCount {
 public:
  void retain() const noexcept { count_.fetch_add(1, std::memory_order_relaxed); }
  // n more holders at once.
  void retain(std::uint32_t n) const noexcept { count_.fetch_add(n, std::memory_order_relaxed); }
  // n holders gone at once, by a caller that keeps another reference, so
  // the count stays above zero.
  void drop(std::uint32_t n) const noexcept { count_.fetch_sub(n, std::memory_order_release); }
  // True when the caller dropped the last reference. A caller that holds
  // the only reference is alone with the count, since no other thread can
  // reach the payload to copy or mark it: it reads the count and skips the
  // atomic subtraction, the costly step of tearing down trees whose nodes
  // have a single holder each.
  bool release() const noexcept {
    if ((count_.load(std::memory_order_acquire) & kCountBits) == 1) return true;
    return (count_.fetch_sub(1, std::memory_order_acq_rel) & kCountBits) == 1;
  }
  std::uint32_t use_count() const noexcept { return count_.load(std::memory_order_relaxed) & kCountBits; }

  void mark() const noexcept { count_.fetch_or(kMarkBit, std::memory_order_relaxed); }
  bool marked() const noexcept { return (count_.load(std::memory_order_relaxed) & kMarkBit) != 0; }

 private:
  static constexpr std::uint32_t kMarkBit = std::uint32_t{1} << 31;
  static constexpr std::uint32_t kCountBits = kMarkBit - 1;
  mutable std::atomic<std::uint32_t> count_{1};
};

}  // namespace quorvane::core::detail
