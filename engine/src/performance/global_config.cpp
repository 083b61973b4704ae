/*
 * Holds one process-wide configuration and one result cache, and builds reports from them. Readers
 * copy the configuration out under a shared lock and work on the copy. A metrics report reads the
 * configuration and the cache size in separate locked steps, so the two may come from different
 * moments. Storing and finding results do not consult the configuration, so caching_enabled has no
 * effect on them here.
 */
#include "performance/global_config.hpp"

#include <cstdio>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "performance/expression_cache.hpp"

namespace quorvane::inline performance {
namespace {

struct GuardedConfig {
  std::shared_mutex mutex;
  PerformanceConfig config;
};

GuardedConfig& global_config() {
  // Initialised once even when threads race for the first call, and never deleted, so code that
  // runs during process exit can still use it.
  static GuardedConfig* config = new GuardedConfig();
  return *config;
}

SharedExpressionCache& global_cache() {
  static SharedExpressionCache* cache = new SharedExpressionCache();
  return *cache;
}

ConfigInfo info_of(const PerformanceConfig& c) {
  // Filled by position: three integers, then three switches. The compiler would not notice two of
  // the same type swapped, so the order must follow ConfigInfo.
  return {c.simd_threshold, c.cache_size_limit, c.parallel_threshold,
          c.simd_enabled,   c.caching_enabled,  c.parallel_enabled};
}

const char* switch_text(bool on) { return on ? "Enabled" : "Disabled"; }

}  // namespace

PerformanceConfig get_global_config() {
  auto& global = global_config();
  std::shared_lock lock(global.mutex);
  return global.config;
}

void set_global_config(const PerformanceConfig& config) {
  auto& global = global_config();
  std::unique_lock lock(global.mutex);
  // Replaces the whole record. A caller that copies, edits and sets it back overwrites whatever
  // another thread set in between.
  global.config = config;
}

void set_binding_config(BindingContext context) { set_global_config(for_binding(context)); }

ConfigInfo get_config_info() { return info_of(get_global_config()); }

CacheStatistics cache_stats() {
  // The size is read once so that all the figures agree: 2500 entries give 1280000 bytes, 25
  // percent and not full. The 10000.0 below repeats kResultCacheCapacity and has to change with
  // it.
  const std::uint64_t n = global_cache().size();
  return {n, kResultCacheCapacity, n * 512, static_cast<double>(n) / 10000.0 * 100.0, n >= kResultCacheCapacity};
}

PerformanceMetrics get_performance_metrics() {
  PerformanceMetrics metrics;
  metrics.config_info = get_config_info();
  metrics.cache_statistics = cache_stats();
  return metrics;
}

std::string performance_summary(const PerformanceMetrics& metrics) {
  const ConfigInfo& c = metrics.config_info;
  const CacheStatistics& s = metrics.cache_statistics;
  const char* status = s.is_full ? "Full" : "Available";
  // Parallelism does not count here, so the default configuration, which has it off, reads "Fully
  // Optimized".
  const char* optimization = c.caching_enabled && c.simd_enabled ? "Fully Optimized" : "Partially Optimized";
  const char* format =
      "Quorvane Performance Summary:\n"
      "├─ Configuration:\n"
      "│  ├─ SIMD: %s (threshold: %llu)\n"
      "│  ├─ Parallelism: %s (threshold: %llu)\n"
      "│  └─ Memoization: %s (limit: %llu)\n"
      "├─ Cache Statistics:\n"
      "│  ├─ Size: %llu/%llu (%.1f%%)\n"
      "│  ├─ Memory: %.2f KB\n"
      "│  └─ Status: %s\n"
      "└─ Optimization Status: %s";
  auto print = [&](char* out, std::size_t size) {
    // The arguments must keep the order of the conversions in the format; the casts make each
    // 64-bit value match %llu on platforms where std::uint64_t is another type.
    return std::snprintf(out, size, format, switch_text(c.simd_enabled),
                         static_cast<unsigned long long>(c.simd_threshold), switch_text(c.parallel_enabled),
                         static_cast<unsigned long long>(c.parallel_threshold), switch_text(c.caching_enabled),
                         static_cast<unsigned long long>(c.cache_size_limit),
                         static_cast<unsigned long long>(s.entry_count), static_cast<unsigned long long>(s.size_limit),
                         s.usage_percent, static_cast<double>(s.estimated_memory_bytes) / 1024.0, status,
                         optimization);
  };
  // The first pass writes nothing and returns the length in bytes, without the terminator. The
  // second is given one byte more, so its terminator falls on the string's own closing null.
  std::string text(static_cast<std::size_t>(print(nullptr, 0)), '\0');
  print(text.data(), text.size() + 1);
  return text;
}

std::string get_performance_summary() { return performance_summary(get_performance_metrics()); }

void cache_result(std::uint64_t key, Expression value) {
  global_cache().store(key, std::move(value), kResultCacheCapacity);
}

std::optional<Expression> get_cached_result(std::uint64_t key) { return global_cache().find(key); }

void clear_cache() { global_cache().clear(); }

}  // namespace quorvane::performance
