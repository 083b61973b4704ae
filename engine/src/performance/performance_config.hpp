#pragma once
// The thresholds and switches of the performance runtime, with the presets
// a host selects by its binding context. A plain value: nothing in the
// mathematical core reads it; the bindings report and copy it.
#include <cstdint>
#include <limits>

namespace quorvane::inline performance {

// A parallel threshold of this value means "never".
inline constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

struct PerformanceConfig {
  std::uint64_t simd_threshold = 50;
  std::uint64_t cache_size_limit = 10000;  // most entries of an optimizer's simplify cache
  std::uint64_t parallel_threshold = 1000;
  bool simd_enabled = true;
  bool caching_enabled = true;
  bool parallel_enabled = false;

  bool operator==(const PerformanceConfig&) const = default;

  static PerformanceConfig native_optimized() noexcept;
  static PerformanceConfig python_optimized() noexcept;
  static PerformanceConfig nodejs_optimized() noexcept;
  static PerformanceConfig wasm_optimized() noexcept;
};

// The host a preset is tuned for.
enum class BindingContext : std::uint8_t { Native, Python, NodeJs, Wasm, Default };

// The preset of a context: the named factory of the first four, the
// default record for Default (and for any byte beyond it).
PerformanceConfig for_binding(BindingContext context) noexcept;

}  // namespace quorvane::performance
