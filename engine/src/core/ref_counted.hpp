#pragma once
#include <atomic>
#include <cstdint>

namespace quorvane::detail {

// An atomic reference count for immutable shared payloads. A payload starts
// with one holder; the last release deletes it.
class RefCount {
 public:
  void retain() const noexcept { count_.fetch_add(1, std::memory_order_relaxed); }
  // True when the caller dropped the last reference.
  bool release() const noexcept { return count_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
  std::uint32_t use_count() const noexcept { return count_.load(std::memory_order_relaxed); }

 private:
  mutable std::atomic<std::uint32_t> count_{1};
};

}  // namespace quorvane::detail
