#pragma once
// The process-wide performance configuration and result cache, and the
// records that report on them. Both are created on first use and live
// until the process ends; each has a read-write lock of its own, and no
// operation holds both.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/expression.hpp"
#include "performance/performance_config.hpp"

namespace quorvane::inline performance {

// The result cache holds this many entries, whatever cache_size_limit says.
inline constexpr std::uint64_t kResultCacheCapacity = 10000;

// A snapshot of the process-wide configuration.
struct ConfigInfo {
  std::uint64_t simd_threshold = 50;
  std::uint64_t cache_size_limit = 10000;
  std::uint64_t parallel_threshold = 1000;
  bool simd_enabled = true;
  bool caching_enabled = true;
  bool parallel_enabled = false;

  bool operator==(const ConfigInfo&) const = default;
};

// A snapshot of the result cache: 512 bytes are counted per entry.
struct CacheStatistics {
  std::uint64_t entry_count = 0;
  std::uint64_t size_limit = kResultCacheCapacity;
  std::uint64_t estimated_memory_bytes = 0;
  double usage_percent = 0.0;
  bool is_full = false;

  bool operator==(const CacheStatistics&) const = default;
};

struct PerformanceMetrics {
  // Operation counters that no code fills: always zero.
  std::array<std::uint64_t, 6> counters{};
  CacheStatistics cache_statistics;
  ConfigInfo config_info;

  bool operator==(const PerformanceMetrics&) const = default;
};

PerformanceConfig get_global_config();
void set_global_config(const PerformanceConfig& config);
void set_binding_config(BindingContext context);
ConfigInfo get_config_info();
PerformanceMetrics get_performance_metrics();
// The ten-line report of the metrics, without a final line break.
std::string get_performance_summary();
std::string performance_summary(const PerformanceMetrics& metrics);

// Fixed size tests that do not read the configuration.
inline bool meets_parallel_threshold(std::uint64_t n) noexcept { return n >= 1000; }
inline bool should_use_simd(std::uint64_t n) noexcept { return n >= 50; }

// The process-wide result cache.
void cache_result(std::uint64_t key, Expression value);
std::optional<Expression> get_cached_result(std::uint64_t key);
void clear_cache();
CacheStatistics cache_stats();

}  // namespace quorvane::performance
