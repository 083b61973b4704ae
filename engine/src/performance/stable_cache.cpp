/*
 * Serves each thread from its own map, so lookups and stores take no lock and an entry stored on
 * one thread is a miss on another. Only the two counters are shared, as relaxed atomics.
 */
#include "performance/stable_cache.hpp"

#include <atomic>
#include <utility>

#include "performance/expression_cache.hpp"

namespace quorvane::inline performance::stable_cache {
namespace {

std::atomic<std::uint64_t> hits{0};
std::atomic<std::uint64_t> misses{0};

ExpressionMap<std::int64_t>& local_map() {
  thread_local ExpressionMap<std::int64_t> map;
  return map;
}

}  // namespace

std::optional<Expression> get(std::int64_t key) {
  auto found = find_copy(local_map(), key);
  (found ? hits : misses).fetch_add(1, std::memory_order_relaxed);
  return found;
}

void store(std::int64_t key, Expression value) { store_bounded(local_map(), key, std::move(value), kCapacity); }

std::array<std::uint64_t, 3> stats() noexcept {
  // The two loads are separate, so counts made by other threads may fall between them.
  return {hits.load(std::memory_order_relaxed), misses.load(std::memory_order_relaxed), 0};
}

std::uint64_t size() { return local_map().size(); }

}  // namespace quorvane::performance::stable_cache
