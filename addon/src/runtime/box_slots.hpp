#pragma once
// The handles that wrapped objects hold: one slot per attached box, in
// chunks that the environment allocates and never moves while it lives.
//
// A slot is found two ways. By its address, which Node-API keeps as the
// object's native pointer: Node-API gives that pointer back to any addon
// that asks, so another addon's pointer may sit behind an object passed
// here, and an address is taken for a slot only when it lies on a slot
// boundary inside one of the chunks, which comparing addresses decides:
// nothing behind an address that is not ours is read. And by its number,
// which the JavaScript layer keeps beside the object (runtime/wrap.hpp):
// the slots are numbered in chunk order, so that a number leads straight
// to its chunk, and a number that is no live slot is refused.
//
// Taking and giving back a slot touch that slot alone (a free list, newest
// first), so that a loop that makes and drops objects by the million
// reuses the same few cache lines. The chunks double in size, so that they
// stay few (sixteen for a billion boxes), and are given back with the
// environment's state; a chunk's slots are first used in order, and a page
// of it that was never needed is never touched.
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

  struct Taken {
    void* slot;
    std::uint64_t number;
  };
  // A slot that holds the box, with its number. Throws std::bad_alloc when
  // no chunk can be added; nothing is then changed.
  Taken take(BoxHeader* box);
  // Gives back a live slot that take() made, and returns the box it held,
  // which stays the caller's.
  BoxHeader* release(void* slot) noexcept;
  // The box in the live slot at `address`, or with `number`; nullptr when
  // there is no such live slot.
  BoxHeader* box_at(const void* address) const noexcept;
  BoxHeader* box_numbered(std::uint64_t number) const noexcept;
  bool empty() const noexcept { return live_ == 0; }

 private:
  // A live slot holds its box's address, which is even; a free one the
  // address of the next free slot with the lowest bit set (kEndOfList
  // alone at the end of the list). Its number never changes.
  struct Slot {
    std::uintptr_t word;
    std::uint64_t number;
  };
  static constexpr std::uintptr_t kEndOfList = 1;
  // Chunk k holds 2^(kFirstChunkBits + k) slots: 256 KiB first, so that
  // the boxes that a synchronous loop makes between two collections of the
  // young generation fit in the first chunks.
  static constexpr unsigned kFirstChunkBits = 14;

  static BoxHeader* box_in(const Slot& slot) noexcept;

  std::vector<Slot*> chunks_;
  // The slots handed out at least once, numbered 0 … fresh_ - 1.
  std::uint64_t fresh_ = 0;
  std::uintptr_t free_ = kEndOfList;
  std::size_t live_ = 0;
};

}  // namespace quorvane_node
