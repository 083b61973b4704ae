#pragma once
// The performance optimizer: a simplify cache bounded by the
// configuration's cache_size_limit and the size tests of its configuration.
// Copies share their caches; each constructed optimizer has caches of its
// own.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/expression.hpp"
#include "performance/expression_cache.hpp"
#include "performance/performance_config.hpp"

namespace quorvane::inline performance {

// Entry counts of an optimizer's two caches, and 1024 bytes counted per
// entry.
struct CacheStats {
  std::uint64_t simplify_cache_entries = 0;
  std::uint64_t secondary_cache_entries = 0;
  std::uint64_t estimated_memory_bytes = 0;

  bool operator==(const CacheStats&) const = default;
};

class PerformanceOptimizer {
 public:
  explicit PerformanceOptimizer(const PerformanceConfig& config);

  // Does nothing with caching switched off. A limit of 0 keeps the last
  // entry stored.
  void cache_simplify(std::uint64_t key, Expression value) const;
  std::optional<Expression> get_cached_simplify(std::uint64_t key) const;
  CacheStats cache_stats() const;
  bool should_use_simd(std::uint64_t n) const noexcept { return config_.simd_enabled && n >= config_.simd_threshold; }
  bool should_use_parallel(std::uint64_t n) const noexcept {
    return config_.parallel_enabled && n >= config_.parallel_threshold;
  }
  const PerformanceConfig& config() const noexcept { return config_; }

 private:
  std::shared_ptr<SharedExpressionCache> simplify_cache_;
  // Counted by cache_stats; nothing stores into it.
  std::shared_ptr<SharedExpressionCache> secondary_cache_;
  PerformanceConfig config_;
};

// Sets the process-wide optimizer on the first call; later calls change
// nothing.
void init_performance_optimizer(const PerformanceConfig& config);
// The process-wide optimizer, or null before the first initialisation.
const PerformanceOptimizer* global_optimizer() noexcept;

}  // namespace quorvane::performance
