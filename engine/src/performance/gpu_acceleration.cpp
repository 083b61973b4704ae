/*
 * Decides whether an operation is large enough for a GPU and reports what device the process-wide
 * accelerator holds. Availability is tested before size, so with the default CPU-only capabilities
 * the size table is not reached.
 */
#include "performance/gpu_acceleration.hpp"

#include <mutex>

namespace quorvane::inline performance {
namespace {

struct GuardedAccelerator {
  std::mutex mutex;
  GpuAccelerator accelerator;
};

GuardedAccelerator& global_accelerator() {
  static GuardedAccelerator* global = new GuardedAccelerator();
  return *global;
}

}  // namespace

GpuCapabilities cpu_only_capabilities() { return {"CPU Only", 0, 1, false, true}; }

bool GpuAccelerator::should_use_gpu(GpuOperation operation, std::uint64_t size) const noexcept {
  // Absent capabilities count the same as an unavailable device.
  if (!capabilities || !capabilities->is_available) return false;
  switch (static_cast<std::uint8_t>(operation)) {
    case 0:
      // The bounds are inclusive: with the default thresholds, operation 1 passes at size 100 and
      // not at 99.
      return size >= thresholds.operation_0;
    case 1:
      return size >= thresholds.operation_1;
    case 2:
      return size >= thresholds.operation_2;
    case 3:
      // This size and the next are fixed; update_thresholds does not move them.
      return size >= 512;
    case 4:
      return size >= 1000;
    default:
      return false;
  }
}

bool is_gpu_available() {
  auto& global = global_accelerator();
  std::lock_guard lock(global.mutex);
  return global.accelerator.capabilities && global.accelerator.capabilities->is_available;
}

std::optional<GpuCapabilities> get_gpu_capabilities() {
  auto& global = global_accelerator();
  std::lock_guard lock(global.mutex);
  return global.accelerator.capabilities;
}

}  // namespace quorvane::performance
