/*
 * Checks the in-memory caches: the bounded store that drops one entry at its limit, the optimizer
 * that keeps simplified expressions by 64-bit key and answers threshold questions, the
 * process-wide optimizer, and a cache with one map per thread but counters shared between threads.
 * State outlives a test here: the process-wide optimizer must still be unset when its test starts,
 * and the shared hit and miss counters are therefore compared as differences.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <thread>

#include "performance/expression_cache.hpp"
#include "performance/optimizer.hpp"
#include "performance/stable_cache.hpp"

namespace {

using namespace quorvane::performance;
using quorvane::Expression;

Expression value(std::int64_t n) { return Expression::integer(n); }

TEST(BoundedEviction, AtTheBoundOneEntryGoesEvenWhenTheKeyIsReplaced) {
  ExpressionMap<std::uint64_t> map;
  for (std::uint64_t key = 0; key < 4; ++key) store_bounded(map, key, value(0), 4);
  ASSERT_EQ(map.size(), 4u);
  // The entry to go is the one begin() gives. It is read from the map rather than assumed, and the
  // key to replace is chosen to differ from it.
  const std::uint64_t victim = map.begin()->first;
  const std::uint64_t replaced = victim == 0 ? 1 : 0;
  // Replacing adds no key, yet the size already equals the bound, so one entry is dropped first: 4
  // - 1 = 3.
  store_bounded(map, replaced, value(9), 4);
  EXPECT_EQ(map.size(), 3u);
  EXPECT_FALSE(map.contains(victim));
  EXPECT_EQ(find_copy(map, replaced), value(9));

  // A bound of 0 keeps the last entry stored.
  ExpressionMap<std::uint64_t> none;
  // Key 0 enters an empty map, storing 1 drops 0, and storing 2 drops 1, so one entry is left.
  for (std::uint64_t key = 0; key < 3; ++key) store_bounded(none, key, value(static_cast<std::int64_t>(key)), 0);
  EXPECT_EQ(none.size(), 1u);
  EXPECT_EQ(find_copy(none, 2), value(2));
}

TEST(PerformanceOptimizer, CachesBySignedKeyBitsWithinItsLimit) {
  PerformanceOptimizer optimizer(PerformanceConfig{});
  EXPECT_EQ(optimizer.cache_stats(), CacheStats{});
  // Becomes 2^64 - 7, a different key from 7, so results for a number and its negative do not
  // overwrite each other.
  const auto minus_seven = static_cast<std::uint64_t>(std::int64_t{-7});
  optimizer.cache_simplify(7, value(7));
  optimizer.cache_simplify(minus_seven, value(-7));
  // Overwrites the first value without adding an entry, so the count below stays 2.
  optimizer.cache_simplify(7, value(70));
  EXPECT_EQ(optimizer.get_cached_simplify(7), value(70));
  EXPECT_EQ(optimizer.get_cached_simplify(minus_seven), value(-7));
  EXPECT_EQ(optimizer.get_cached_simplify(8), std::nullopt);
  EXPECT_EQ(optimizer.cache_stats(), (CacheStats{2, 0, 2048}));

  PerformanceConfig two;
  two.cache_size_limit = 2;
  PerformanceOptimizer small(two);
  // The third store drops one of the first two. Which one is left open; the newest must be there.
  for (std::uint64_t key = 1; key <= 3; ++key) small.cache_simplify(key, value(1));
  EXPECT_EQ(small.cache_stats().simplify_cache_entries, 2u);
  EXPECT_TRUE(small.get_cached_simplify(3).has_value());

  // A copy shares the caches; a new optimizer has its own.
  PerformanceOptimizer copy = optimizer;
  // Stored through the copy but counted through the first optimizer: 2 + 1 = 3.
  copy.cache_simplify(1, value(1));
  EXPECT_EQ(optimizer.cache_stats().simplify_cache_entries, 3u);
  EXPECT_EQ(PerformanceOptimizer(PerformanceConfig{}).cache_stats().simplify_cache_entries, 0u);
}

TEST(PerformanceOptimizer, SwitchesAndThresholds) {
  PerformanceConfig off;
  off.caching_enabled = false;
  PerformanceOptimizer uncached(off);
  // With caching off the store is dropped without an error, and both the lookup and the counts
  // behave as for an empty cache.
  uncached.cache_simplify(1, value(1));
  EXPECT_EQ(uncached.get_cached_simplify(1), std::nullopt);
  EXPECT_EQ(uncached.cache_stats(), CacheStats{});

  const PerformanceOptimizer by_default(PerformanceConfig{});
  // The threshold itself counts as large enough: 49 is refused, 50 accepted.
  EXPECT_FALSE(by_default.should_use_simd(49));
  EXPECT_TRUE(by_default.should_use_simd(50));
  EXPECT_TRUE(by_default.should_use_simd(UINT64_MAX));
  EXPECT_FALSE(by_default.should_use_parallel(UINT64_MAX));
  const PerformanceOptimizer nodejs(PerformanceConfig::nodejs_optimized());
  EXPECT_FALSE(nodejs.should_use_parallel(499));
  EXPECT_TRUE(nodejs.should_use_parallel(500));
  const PerformanceOptimizer python(PerformanceConfig::python_optimized());
  // This preset's threshold is UINT64_MAX, which this size reaches, so the refusal has to come
  // from the parallel switch being off.
  EXPECT_FALSE(python.should_use_parallel(UINT64_MAX));
}

TEST(PerformanceOptimizer, TheProcessWideOneIsSetOnce) {
  EXPECT_EQ(global_optimizer(), nullptr);
  init_performance_optimizer(PerformanceConfig::wasm_optimized());
  // The second call is ignored; the first configuration stays for the life of the process.
  init_performance_optimizer(PerformanceConfig::native_optimized());
  ASSERT_NE(global_optimizer(), nullptr);
  EXPECT_EQ(global_optimizer()->config(), PerformanceConfig::wasm_optimized());
}

TEST(StableCache, PerThreadMapsWithSharedCounters) {
  const auto before = stable_cache::stats();
  // A miss, followed by a hit after the store. Counter 0 counts hits and counter 1 misses, so each
  // rises by one.
  EXPECT_EQ(stable_cache::get(3), std::nullopt);
  stable_cache::store(3, value(3));
  EXPECT_EQ(stable_cache::get(3), value(3));
  auto after = stable_cache::stats();
  EXPECT_EQ(after[0] - before[0], 1u);
  EXPECT_EQ(after[1] - before[1], 1u);
  EXPECT_EQ(after[2], 0u);

  // Starts out holding a value, so the empty result below proves that the other thread did the
  // lookup and found nothing in its own map.
  std::optional<Expression> seen_elsewhere = value(0);
  std::thread([&] { seen_elsewhere = stable_cache::get(3); }).join();
  EXPECT_EQ(seen_elsewhere, std::nullopt);
  // The miss happened on another thread but shows up here, because the counters are shared while
  // the maps are not.
  EXPECT_EQ(stable_cache::stats()[1] - after[1], 1u);

  // Stores 1001 keys, 100 to 1100, on top of key 3. The map must stop at 1000 entries and still
  // hold the newest.
  for (std::int64_t key = 100; key < 1101; ++key) stable_cache::store(key, value(key));
  EXPECT_EQ(stable_cache::size(), 1000u);
  EXPECT_EQ(stable_cache::get(1100), value(1100));
}

}  // namespace
