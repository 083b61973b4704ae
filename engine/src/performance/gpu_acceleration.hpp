#pragma once
// Whether an operation of a given kind and size should go to a GPU. The
// system has no GPU back end and probes for none: every accelerator holds
// the "CPU Only" device, which reports itself unavailable, so every answer
// is false. The decision table is what an available device would use.
#include <cstdint>
#include <optional>
#include <string>

namespace quorvane::inline performance {

struct GpuCapabilities {
  std::string device_name;
  std::uint64_t memory_bytes = 0;
  std::uint32_t compute_units = 0;
  bool is_available = false;
  bool supports_double_precision = false;

  bool operator==(const GpuCapabilities&) const = default;
};

// Smallest sizes for operations 0, 1 and 2.
struct GpuThresholds {
  std::uint64_t operation_0 = 10000;
  std::uint64_t operation_1 = 100;
  std::uint64_t operation_2 = 1000;

  bool operator==(const GpuThresholds&) const = default;
};

// Operation kinds 0 to 4; operations 3 and 4 have fixed sizes.
enum class GpuOperation : std::uint8_t {};
// A back-end kind that nothing produces or reads.
enum class GpuBackend : std::uint8_t {};

// Usage counters that nothing fills.
struct GpuStatistics {
  std::uint64_t operations = 0;
  std::uint64_t fallbacks = 0;
  std::uint64_t bytes_transferred = 0;
  std::uint64_t kernel_nanoseconds = 0;
  std::uint64_t transfer_nanoseconds = 0;

  bool operator==(const GpuStatistics&) const = default;
};

GpuCapabilities cpu_only_capabilities();

struct GpuAccelerator {
  std::optional<GpuCapabilities> capabilities = cpu_only_capabilities();
  GpuThresholds thresholds;

  bool should_use_gpu(GpuOperation operation, std::uint64_t size) const noexcept;
  std::optional<GpuCapabilities> get_capabilities() const { return capabilities; }
  void update_thresholds(const GpuThresholds& replacement) noexcept { thresholds = replacement; }
};

// Answers of the process-wide accelerator, read under its lock.
bool is_gpu_available();
std::optional<GpuCapabilities> get_gpu_capabilities();
inline GpuStatistics get_gpu_statistics() noexcept { return {}; }

}  // namespace quorvane::performance
