// The slots behind wrapped objects: an address or a number is taken for a
// live slot only when it is one, so that another addon's pointer behind an
// object, a number made up, or a slot given back, is refused without being
// followed.
#include "runtime/box_slots.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvane_node {
namespace {

TEST(BoxSlots, RefusesEveryAddressThatIsNoLiveSlot) {
  BoxSlots slots;
  BoxHeader a{}, b{};
  const auto [first, first_number] = slots.take(&a);
  const auto [second, second_number] = slots.take(&b);
  EXPECT_EQ(slots.box_at(first), &a);
  EXPECT_EQ(slots.box_at(second), &b);
  EXPECT_EQ(slots.box_numbered(first_number), &a);
  EXPECT_EQ(slots.box_numbered(second_number), &b);
  for (std::uint64_t number : {std::uint64_t{2}, std::uint64_t{1} << 20, ~std::uint64_t{0}}) {
    EXPECT_EQ(slots.box_numbered(number), nullptr) << number;
  }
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
  EXPECT_EQ(slots.box_numbered(first_number), nullptr);
  EXPECT_FALSE(slots.empty());
  // The slot given back is the next one taken, with its number.
  const auto again = slots.take(&a);
  EXPECT_EQ(again.slot, first);
  EXPECT_EQ(again.number, first_number);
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
  std::unordered_map<void*, std::pair<std::uint64_t, BoxHeader*>> live;
  std::vector<std::pair<void*, std::uint64_t>> released;
  std::mt19937_64 random(7);
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 60000; ++i) {
      boxes.push_back(std::make_unique<BoxHeader>());
      const auto [slot, number] = slots.take(boxes.back().get());
      ASSERT_EQ(live.count(slot), 0u);
      live[slot] = {number, boxes.back().get()};
    }
    for (auto it = live.begin(); it != live.end();) {
      if (random() % 3 != 0) {
        ASSERT_EQ(slots.release(it->first), it->second.second);
        released.emplace_back(it->first, it->second.first);
        it = live.erase(it);
      } else {
        ++it;
      }
    }
    for (const auto& [slot, entry] : live) {
      ASSERT_EQ(slots.box_at(slot), entry.second);
      ASSERT_EQ(slots.box_numbered(entry.first), entry.second);
    }
    for (const auto& [slot, number] : released) {
      if (!live.count(slot)) {
        ASSERT_EQ(slots.box_at(slot), nullptr);
        ASSERT_EQ(slots.box_numbered(number), nullptr);
      }
    }
    released.clear();
  }
  for (const auto& [slot, entry] : live) slots.release(slot);
  EXPECT_TRUE(slots.empty());
}

}  // namespace
}  // namespace quorvane_node
