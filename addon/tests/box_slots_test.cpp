// The slots behind wrapped objects: an address is taken for a live slot
// only when it is one, so that another addon's pointer behind an object,
// or a slot given back, is refused without being followed.
#include "runtime/box_slots.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace quorvane_node {
namespace {

TEST(BoxSlots, RefusesEveryAddressThatIsNoLiveSlot) {
  BoxSlots slots;
  BoxHeader a{}, b{};
  void* first = slots.take(&a);
  void* second = slots.take(&b);
  EXPECT_EQ(slots.box_at(first), &a);
  EXPECT_EQ(slots.box_at(second), &b);
  // Addresses beside the slots, inside a slot, of other memory, and the
  // slots not handed out yet in the same chunk.
  std::uint64_t elsewhere = 0;
  const auto at = [](const void* p, std::ptrdiff_t bytes) {
    return static_cast<const void*>(static_cast<const char*>(p) + bytes);
  };
  for (const void* address : {at(first, 1), at(first, -8), at(second, 4), at(second, 8), at(second, 64),
                              static_cast<const void*>(&elsewhere), static_cast<const void*>(&a),
                              static_cast<const void*>(nullptr)}) {
    EXPECT_EQ(slots.box_at(address), nullptr) << address;
  }
  EXPECT_EQ(slots.release(first), &a);
  EXPECT_EQ(slots.box_at(first), nullptr);
  EXPECT_FALSE(slots.empty());
  // The slot given back is the next one taken.
  EXPECT_EQ(slots.take(&a), first);
  slots.release(first);
  slots.release(second);
  EXPECT_TRUE(slots.empty());
}

// Many boxes over several chunks, taken and given back in random order:
// every slot answers with its own box as long as it lives, and with none
// after.
TEST(BoxSlots, KeepsEachBoxThroughGrowthAndReuse) {
  BoxSlots slots;
  std::vector<std::unique_ptr<BoxHeader>> boxes;
  std::unordered_map<void*, BoxHeader*> live;
  std::vector<void*> released;
  std::mt19937_64 random(7);
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 60000; ++i) {
      boxes.push_back(std::make_unique<BoxHeader>());
      void* slot = slots.take(boxes.back().get());
      ASSERT_EQ(live.count(slot), 0u);
      live[slot] = boxes.back().get();
    }
    for (auto it = live.begin(); it != live.end();) {
      if (random() % 3 != 0) {
        ASSERT_EQ(slots.release(it->first), it->second);
        released.push_back(it->first);
        it = live.erase(it);
      } else {
        ++it;
      }
    }
    for (const auto& [slot, box] : live) ASSERT_EQ(slots.box_at(slot), box);
    for (void* slot : released) {
      if (!live.count(slot)) {
        ASSERT_EQ(slots.box_at(slot), nullptr);
      }
    }
    released.clear();
  }
  for (const auto& [slot, box] : live) slots.release(slot);
  EXPECT_TRUE(slots.empty());
}

}  // namespace
}  // namespace quorvane_node
