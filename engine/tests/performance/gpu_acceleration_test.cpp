/*
 * Checks when work would be sent to a GPU. The accelerator starts with a CPU-only device, which
 * must refuse whatever the operation and size; the threshold table is then tested by marking that
 * device as available by hand, so no graphics hardware is needed.
 */
#include "performance/gpu_acceleration.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

namespace {

using namespace quorvane::performance;

// Lets the loops and tables below name operations by number.
GpuOperation op(int kind) { return static_cast<GpuOperation>(kind); }

TEST(GpuDecision, TheCpuOnlyDeviceRefusesEveryOperationAndSize) {
  GpuAccelerator accelerator;
  ASSERT_TRUE(accelerator.capabilities.has_value());
  EXPECT_EQ(*accelerator.get_capabilities(), (GpuCapabilities{"CPU Only", 0, 1, false, true}));
  for (int kind = 0; kind <= 5; ++kind) {
    for (std::uint64_t size : {std::uint64_t{0}, std::uint64_t{512}, std::uint64_t{1} << 40, UINT64_MAX}) {
      EXPECT_FALSE(accelerator.should_use_gpu(op(kind), size));
      // Zero thresholds would admit any size, so a refusal after this comes from the device and
      // not from the size.
      accelerator.update_thresholds({0, 0, 0});
      EXPECT_FALSE(accelerator.should_use_gpu(op(kind), size));
    }
  }
  EXPECT_FALSE(is_gpu_available());
  EXPECT_EQ(get_gpu_capabilities()->device_name, "CPU Only");
  EXPECT_EQ(get_gpu_statistics(), GpuStatistics{});
}

TEST(GpuDecision, AnAvailableDeviceFollowsTheTable) {
  GpuAccelerator accelerator;
  accelerator.capabilities->is_available = true;
  // (operation, size, answer with the default thresholds, answer after
  // replacing them by 5, 6, 7)
  const std::tuple<int, std::uint64_t, bool, bool> rows[] = {
      {0, 9999, false, true}, {0, 10000, true, true}, {0, 4, false, false},
      {1, 99, false, true},   {1, 100, true, true},   {1, 5, false, false},
      {2, 999, false, true},  {2, 1000, true, true},  {2, 6, false, false},
      {3, 511, false, false}, {3, 512, true, true},   {4, 999, false, false},
      {4, 1000, true, true},  {5, UINT64_MAX, false, false},
  };
  GpuAccelerator replaced = accelerator;
  // Changes the copy alone; accelerator keeps the defaults for comparison. Operations 0, 1 and 2
  // now start at 5, 6 and 7, while 3 and 4 stay at 512 and 1000.
  replaced.update_thresholds({5, 6, 7});
  for (const auto& [kind, size, by_default, after_replacing] : rows) {
    EXPECT_EQ(accelerator.should_use_gpu(op(kind), size), by_default) << kind << " at " << size;
    EXPECT_EQ(replaced.should_use_gpu(op(kind), size), after_replacing) << kind << " at " << size;
  }
  // Without capabilities the answer is no, even for a size that was accepted a moment ago.
  replaced.capabilities.reset();
  EXPECT_FALSE(replaced.should_use_gpu(op(3), 512));
}

}  // namespace
