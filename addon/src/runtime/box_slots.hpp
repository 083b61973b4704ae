#pragma once
// The handles that wrapped objects hold: one slot per attached box, in
// chunks that the environment allocates and never moves while it lives.
//
// Node-API gives an object's native pointer back to any addon that asks,
// so another addon's pointer may sit behind an object passed here. An
// address is taken for a slot only when it lies on a slot boundary inside
// one of the chunks, which comparing addresses decides: nothing behind an
// address that is not ours is read. Taking and giving back a slot touch
// that slot alone (a free list, newest first), so that a loop that makes
// and drops objects by the million reuses the same few cache lines.
//
// The chunks double in size, so that they stay few (sixteen for a billion
// boxes), and are given back with the environment's state; a chunk's
// slots are first used in address order, and a page of it that was never
// needed is never touched.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/box.hpp"

namespace quorvane_node {

class BoxSlots {
 public:
  BoxSlots() = default;
  BoxSlots(const BoxSlots&) = delete;
  BoxSlots& operator=(const BoxSlots&) = delete;
  ~BoxSlots();

  // A slot that holds the box. Throws std::bad_alloc when no chunk can be
  // added; nothing is then changed.
  void* take(BoxHeader* box);
  // Gives back a live slot that take() made, and returns the box it held,
  // which stays the caller's.
  BoxHeader* release(void* slot) noexcept;
  // The box in the live slot at `address`, or nullptr when the address is
  // no live slot of these chunks.
  BoxHeader* box_at(const void* address) const noexcept;
  bool empty() const noexcept { return live_ == 0; }

 private:
  // A live slot holds its box's address, which is even; a free one the
  // address of the next free slot with the lowest bit set (kEndOfList
  // alone at the end of the list).
  using Slot = std::uintptr_t;
  static constexpr Slot kEndOfList = 1;
  // 128 KiB: the boxes that a synchronous loop makes between two
  // collections of the young generation fit in the first chunks.
  static constexpr std::size_t kFirstChunkSlots = std::size_t{1} << 14;

  // The chunk's slots, and the bytes of them used so far from its start
  // (all of them but in the newest chunk).
  struct Chunk {
    std::uintptr_t begin;
    std::size_t used;
    std::size_t size;
  };

  std::vector<Chunk> chunks_;
  Slot free_ = kEndOfList;
  std::size_t live_ = 0;
};

}  // namespace quorvane_node
