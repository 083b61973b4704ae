/*
 * Implements the optimizer's cache access and publishes one process-wide instance through an
 * atomic pointer. The pointer goes from null to an optimizer once and is not reset or freed
 * afterwards, so callers of global_optimizer may keep what they get.
 */
#include "performance/optimizer.hpp"

#include <atomic>
#include <utility>

namespace quorvane::inline performance {
namespace {

std::atomic<const PerformanceOptimizer*>& global_slot() {
  static std::atomic<const PerformanceOptimizer*> slot{nullptr};
  return slot;
}

}  // namespace

PerformanceOptimizer::PerformanceOptimizer(const PerformanceConfig& config)
    : simplify_cache_(std::make_shared<SharedExpressionCache>()),
      secondary_cache_(std::make_shared<SharedExpressionCache>()),
      config_(config) {}

void PerformanceOptimizer::cache_simplify(std::uint64_t key, Expression value) const {
  if (!config_.caching_enabled) return;
  // The method can be const because the write goes to the cache behind the shared pointer, where
  // every copy of this optimizer sees it.
  simplify_cache_->store(key, std::move(value), config_.cache_size_limit);
}

std::optional<Expression> PerformanceOptimizer::get_cached_simplify(std::uint64_t key) const {
  if (!config_.caching_enabled) return std::nullopt;
  return simplify_cache_->find(key);
}

CacheStats PerformanceOptimizer::cache_stats() const {
  // The two sizes are read under separate locks; 3 and 0 entries give 3072 bytes.
  const std::uint64_t simplify = simplify_cache_->size();
  const std::uint64_t secondary = secondary_cache_->size();
  return {simplify, secondary, (simplify + secondary) * 1024};
}

void init_performance_optimizer(const PerformanceConfig& config) {
  auto& slot = global_slot();
  // Spares later calls from building an optimizer; the exchange below still settles a race between
  // first calls.
  if (slot.load(std::memory_order_acquire) != nullptr) return;
  auto* made = new PerformanceOptimizer(config);
  const PerformanceOptimizer* expected = nullptr;
  // A racing first call may win; its optimizer stays and ours goes.
  if (!slot.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) delete made;
}

// The acquire load pairs with the release in the exchange, so a non-null pointer leads to a fully
// constructed optimizer.
const PerformanceOptimizer* global_optimizer() noexcept { return global_slot().load(std::memory_order_acquire); }

}  // namespace quorvane::performance
