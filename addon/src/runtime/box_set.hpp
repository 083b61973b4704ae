#pragma once
// A set of box addresses: open addressing with linear probing over a
// power-of-two table kept at most half full, and deletion by shifting the
// rest of a probe run back, so that no tombstones pile up while objects
// come and go by the million.
//
// Membership is decided by comparing addresses only: an address that is
// not in the set is never followed.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane_node {

class BoxSet {
 public:
  // Throws std::bad_alloc when the table cannot grow; the set is then
  // unchanged.
  void insert(const void* box);
  // Erasing an absent address does nothing. Never throws: a table that
  // cannot shrink keeps its size.
  void erase(const void* box) noexcept;
  bool contains(const void* box) const noexcept { return find(box) != kAbsent; }
  bool empty() const noexcept { return size_ == 0; }

 private:
  static constexpr std::size_t kAbsent = SIZE_MAX;
  static constexpr std::size_t kMinimumCapacity = 64;

  std::size_t home(const void* box) const noexcept;
  std::size_t find(const void* box) const noexcept;
  void place(const void* box) noexcept;
  void rehash(std::size_t capacity);

  std::vector<const void*> slots_;  // nullptr marks a free slot
  std::size_t size_ = 0;
  unsigned shift_ = 64;  // 64 - log2(capacity)
};

}  // namespace quorvane_node
