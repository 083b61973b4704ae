#include "runtime/box_slots.hpp"

namespace quorvane_node {

BoxSlots::~BoxSlots() {
  for (const Chunk& chunk : chunks_) delete[] reinterpret_cast<Slot*>(chunk.begin);
}

void* BoxSlots::take(BoxHeader* box) {
  Slot* slot;
  if (free_ != kEndOfList) {
    slot = reinterpret_cast<Slot*>(free_ & ~Slot{1});
    free_ = *slot;
  } else {
    if (chunks_.empty() || chunks_.back().used == chunks_.back().size * sizeof(Slot)) {
      const std::size_t size = chunks_.empty() ? kFirstChunkSlots : 2 * chunks_.back().size;
      chunks_.reserve(chunks_.size() + 1);
      chunks_.push_back(Chunk{reinterpret_cast<std::uintptr_t>(new Slot[size]), 0, size});
    }
    Chunk& newest = chunks_.back();
    slot = reinterpret_cast<Slot*>(newest.begin + newest.used);
    newest.used += sizeof(Slot);
  }
  *slot = reinterpret_cast<Slot>(box);
  ++live_;
  return slot;
}

BoxHeader* BoxSlots::release(void* address) noexcept {
  auto* slot = static_cast<Slot*>(address);
  auto* box = reinterpret_cast<BoxHeader*>(*slot);
  *slot = free_;
  free_ = reinterpret_cast<Slot>(slot) | 1;
  --live_;
  return box;
}

// The newest chunks are searched first: they are the largest and hold the
// newest objects. Addresses are compared as integers, which is defined for
// any address; only slots used so far are read (at - begin wraps
// around to a large number below a chunk's start).
BoxHeader* BoxSlots::box_at(const void* address) const noexcept {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  if (at % alignof(Slot) != 0) return nullptr;
  for (auto chunk = chunks_.rbegin(); chunk != chunks_.rend(); ++chunk) {
    if (at - chunk->begin < chunk->used) {
      const Slot word = *reinterpret_cast<const Slot*>(at);
      return (word & 1) != 0 ? nullptr : reinterpret_cast<BoxHeader*>(word);
    }
  }
  return nullptr;
}

}  // namespace quorvane_node
