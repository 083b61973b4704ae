#include "runtime/box_slots.hpp"

#include <bit>

namespace quorvane_node {
namespace {

// The number of the first slot of chunk k, and the chunk of a number.
constexpr std::uint64_t first_of_chunk(std::size_t k, unsigned first_bits) {
  return ((std::uint64_t{1} << k) - 1) << first_bits;
}
constexpr std::size_t chunk_of(std::uint64_t number, unsigned first_bits) {
  return static_cast<std::size_t>(std::bit_width((number >> first_bits) + 1) - 1);
}

}  // namespace

BoxSlots::~BoxSlots() {
  for (Slot* chunk : chunks_) delete[] chunk;
}

BoxSlots::Taken BoxSlots::take(BoxHeader* box) {
  Slot* slot;
  if (free_ != kEndOfList) {
    slot = reinterpret_cast<Slot*>(free_ & ~std::uintptr_t{1});
    free_ = slot->word;
  } else {
    const std::size_t k = chunk_of(fresh_, kFirstChunkBits);
    if (k == chunks_.size()) {
      chunks_.reserve(k + 1);
      chunks_.push_back(new Slot[std::size_t{1} << (kFirstChunkBits + k)]);
    }
    slot = chunks_[k] + (fresh_ - first_of_chunk(k, kFirstChunkBits));
    slot->number = fresh_++;
  }
  slot->word = reinterpret_cast<std::uintptr_t>(box);
  ++live_;
  return {slot, slot->number};
}

BoxHeader* BoxSlots::release(void* address) noexcept {
  auto* slot = static_cast<Slot*>(address);
  BoxHeader* box = box_in(*slot);
  slot->word = free_;
  free_ = reinterpret_cast<std::uintptr_t>(slot) | 1;
  --live_;
  return box;
}

BoxHeader* BoxSlots::box_in(const Slot& slot) noexcept {
  return (slot.word & 1) != 0 ? nullptr : reinterpret_cast<BoxHeader*>(slot.word);
}

// The newest chunks are searched first: they are the largest and hold the
// newest objects. Addresses are compared as integers, which is defined for
// any address, and only slots handed out so far are read (at - begin wraps
// around to a large number below a chunk's start).
BoxHeader* BoxSlots::box_at(const void* address) const noexcept {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  for (std::size_t k = chunks_.size(); k-- > 0;) {
    const std::uint64_t first = first_of_chunk(k, kFirstChunkBits);
    const std::uint64_t used = k + 1 == chunks_.size() ? fresh_ - first : std::uint64_t{1} << (kFirstChunkBits + k);
    const std::uintptr_t offset = at - reinterpret_cast<std::uintptr_t>(chunks_[k]);
    if (offset < used * sizeof(Slot)) {
      return offset % sizeof(Slot) == 0 ? box_in(chunks_[k][offset / sizeof(Slot)]) : nullptr;
    }
  }
  return nullptr;
}

BoxHeader* BoxSlots::box_numbered(std::uint64_t number) const noexcept {
  if (number >= fresh_) return nullptr;
  const std::size_t k = chunk_of(number, kFirstChunkBits);
  return box_in(chunks_[k][number - first_of_chunk(k, kFirstChunkBits)]);
}

}  // namespace quorvane_node
