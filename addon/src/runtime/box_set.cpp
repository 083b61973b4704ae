#include "runtime/box_set.hpp"

#include <algorithm>
#include <bit>

namespace quorvane_node {
namespace {

constexpr std::size_t kShrinkableCapacity = std::size_t{1} << 18;

}  // namespace

// Fibonacci hashing of the address without its alignment bits: boxes come
// from the allocator at neighbouring addresses, and the multiplication
// spreads them over the whole table.
std::size_t BoxSet::home(const void* box) const noexcept {
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(box)) >> 4;
  return static_cast<std::size_t>((bits * 0x9e3779b97f4a7c15ULL) >> shift_);
}

std::size_t BoxSet::find(const void* box) const noexcept {
  if (size_ == 0 || box == nullptr) return kAbsent;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = home(box);; i = (i + 1) & mask) {
    if (slots_[i] == box) return i;
    if (slots_[i] == nullptr) return kAbsent;
  }
}

void BoxSet::place(const void* box) noexcept {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = home(box);
  while (slots_[i] != nullptr) i = (i + 1) & mask;
  slots_[i] = box;
}

void BoxSet::rehash(std::size_t capacity) {
  std::vector<const void*> old(capacity, nullptr);
  old.swap(slots_);
  shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
  for (const void* box : old) {
    if (box != nullptr) place(box);
  }
}

void BoxSet::insert(const void* box) {
  if (box == nullptr) return;
  if (2 * (size_ + 1) > slots_.size()) rehash(std::max(kMinimumCapacity, 2 * slots_.size()));
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = home(box);
  for (; slots_[i] != nullptr; i = (i + 1) & mask) {
    if (slots_[i] == box) return;
  }
  slots_[i] = box;
  ++size_;
}

void BoxSet::erase(const void* box) noexcept {
  std::size_t hole = find(box);
  if (hole == kAbsent) return;
  // Pull back every later entry of the run whose home does not lie in the
  // cyclic range (hole, position]: its probe would otherwise stop at the
  // hole.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = (hole + 1) & mask; slots_[i] != nullptr; i = (i + 1) & mask) {
    const std::size_t at = home(slots_[i]);
    const bool reachable = hole <= i ? (hole < at && at <= i) : (hole < at || at <= i);
    if (!reachable) {
      slots_[hole] = slots_[i];
      hole = i;
    }
  }
  slots_[hole] = nullptr;
  --size_;
  // A burst of objects leaves a large table behind; it is given back once
  // nearly empty. Smaller tables keep their size: a collection empties
  // them every few thousand objects, and they would shrink and grow again
  // each time.
  if (slots_.size() > kShrinkableCapacity && 16 * size_ < slots_.size()) {
    try {
      rehash(std::max(kMinimumCapacity, slots_.size() / 4));
    } catch (...) {
    }
  }
}

}  // namespace quorvane_node
