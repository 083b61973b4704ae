/*
 * Checks the performance presets, the text of the summary, and the process-wide configuration and
 * result cache. The summary tests build their metrics by hand in summary_with, so they compare
 * exact text without touching process-wide state. The last test does touch it: it expects the
 * defaults at its start, changes configuration and cache step by step, and puts both back at its
 * end.
 */
#include "performance/global_config.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace quorvane::performance;
using quorvane::Expression;

std::string summary_with(const PerformanceConfig& c, std::uint64_t entries) {
  PerformanceMetrics metrics;
  metrics.config_info = {c.simd_threshold,  c.cache_size_limit, c.parallel_threshold,
                         c.simd_enabled,    c.caching_enabled,  c.parallel_enabled};
  metrics.cache_statistics = {entries, 10000, entries * 512, static_cast<double>(entries) / 10000.0 * 100.0,
                              entries >= 10000};
  return performance_summary(metrics);
}

TEST(PerformanceConfig, PresetsByFactoryAndByContext) {
  const std::pair<BindingContext, PerformanceConfig> rows[] = {
      {BindingContext::Native, {20, 100000, 100, true, true, true}},
      {BindingContext::Python, {50, 50000, kNever, true, true, false}},
      {BindingContext::NodeJs, {50, 20000, 500, true, true, true}},
      {BindingContext::Wasm, {100, 1000, kNever, true, true, false}},
      {BindingContext::Default, {50, 10000, 1000, true, true, false}},
  };
  // The context number is printed on failure to tell the rows apart. The factory checks below pick
  // rows by position, so the order of the table matters.
  for (const auto& [context, expected] : rows) {
    EXPECT_EQ(for_binding(context), expected) << static_cast<int>(context);
  }
  EXPECT_EQ(PerformanceConfig::native_optimized(), rows[0].second);
  EXPECT_EQ(PerformanceConfig::python_optimized(), rows[1].second);
  EXPECT_EQ(PerformanceConfig::nodejs_optimized(), rows[2].second);
  EXPECT_EQ(PerformanceConfig::wasm_optimized(), rows[3].second);
  EXPECT_EQ(PerformanceConfig{}, rows[4].second);
}

TEST(PerformanceSummary, DefaultTextByteForByte) {
  // The whole text is compared, so spacing, the box characters and the missing newline at the end
  // all count. A switched-off feature still shows its threshold.
  EXPECT_EQ(summary_with({}, 0),
            "Quorvane Performance Summary:\n"
            "├─ Configuration:\n"
            "│  ├─ SIMD: Enabled (threshold: 50)\n"
            "│  ├─ Parallelism: Disabled (threshold: 1000)\n"
            "│  └─ Memoization: Enabled (limit: 10000)\n"
            "├─ Cache Statistics:\n"
            "│  ├─ Size: 0/10000 (0.0%)\n"
            "│  ├─ Memory: 0.00 KB\n"
            "│  └─ Status: Available\n"
            "└─ Optimization Status: Fully Optimized");
}

TEST(PerformanceSummary, SwitchesThresholdsAndSizes) {
  const std::string python = summary_with(PerformanceConfig::python_optimized(), 0);
  // kNever has no wording of its own: it is printed as the largest 64-bit number.
  EXPECT_NE(python.find("│  ├─ Parallelism: Disabled (threshold: 18446744073709551615)\n"), std::string::npos);
  EXPECT_NE(python.find("│  └─ Memoization: Enabled (limit: 50000)\n"), std::string::npos);

  // The parallel switch does not enter the optimization status.
  const std::pair<PerformanceConfig, const char*> statuses[] = {
      {{50, 10000, 1000, false, true, true}, "Partially Optimized"},
      {{50, 10000, 1000, true, false, true}, "Partially Optimized"},
      {{50, 10000, 1000, true, true, false}, "Fully Optimized"},
  };
  for (const auto& [config, status] : statuses) {
    const std::string text = summary_with(config, 0);
    // Takes what follows the last newline. This works because the text does not end in one;
    // otherwise the piece would be empty.
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), std::string("└─ Optimization Status: ") + status);
  }

  // Chosen around the rounding: 1 entry is 0.01 percent and prints as 0.0, while 9999 entries are
  // 99.99 percent and print as 100.0 with the status still Available. The status therefore follows
  // the entry count, not the printed percentage.
  const std::pair<std::uint64_t, const char*> sizes[] = {
      {1, "│  ├─ Size: 1/10000 (0.0%)\n│  ├─ Memory: 0.50 KB\n│  └─ Status: Available\n"},
      {1234, "│  ├─ Size: 1234/10000 (12.3%)\n│  ├─ Memory: 617.00 KB\n│  └─ Status: Available\n"},
      {9999, "│  ├─ Size: 9999/10000 (100.0%)\n│  ├─ Memory: 4999.50 KB\n│  └─ Status: Available\n"},
      {10000, "│  ├─ Size: 10000/10000 (100.0%)\n│  ├─ Memory: 5000.00 KB\n│  └─ Status: Full\n"},
  };
  for (const auto& [entries, lines] : sizes) {
    EXPECT_NE(summary_with({}, entries).find(lines), std::string::npos) << entries;
  }
}

// The process-wide records: one test, since they persist between tests.
TEST(GlobalPerformanceState, ConfigurationAndResultCache) {
  // Holds only if nothing earlier in the process has set a configuration or stored a result.
  EXPECT_EQ(get_global_config(), PerformanceConfig{});
  EXPECT_EQ(get_performance_summary(), summary_with({}, 0));

  set_binding_config(BindingContext::Wasm);
  EXPECT_EQ(get_config_info(), (ConfigInfo{100, 1000, kNever, true, true, false}));
  // Sets thresholds of 10 and 8 with the SIMD and parallel switches off, to show which functions
  // look at this record.
  set_global_config({10, 7, 8, false, true, false});
  EXPECT_NE(get_performance_summary().find("Partially Optimized"), std::string::npos);
  // The free functions keep to 50 and 1000 whatever was just set: 20 is refused although the
  // threshold is now 10, and 50 is accepted although SIMD is off.
  EXPECT_FALSE(should_use_simd(20));
  EXPECT_TRUE(should_use_simd(50) && !should_use_simd(49));
  EXPECT_TRUE(meets_parallel_threshold(1000) && !meets_parallel_threshold(999));
  EXPECT_TRUE(meets_parallel_threshold(UINT64_MAX) && should_use_simd(UINT64_MAX));

  const Expression x = Expression::symbol("x");
  // The largest key is an ordinary one and not a marker for an empty place.
  cache_result(UINT64_MAX, x);
  EXPECT_EQ(get_cached_result(UINT64_MAX), x);
  EXPECT_EQ(get_cached_result(5), std::nullopt);
  // Adds keys 0 to 9998 to the one above, 10000 entries in all. The limit of 7 set earlier does
  // not apply to this cache, and 10000 * 512 gives the 5120000 bytes.
  for (std::uint64_t key = 0; key < 9999; ++key) cache_result(key, Expression::integer(1));
  EXPECT_EQ(cache_stats(), (CacheStatistics{10000, 10000, 5120000, 100.0, true}));
  // A new key in a full cache takes the place of another entry, so the count stays at 10000 and
  // the new result can be found.
  cache_result(123457, x);
  EXPECT_EQ(cache_stats().entry_count, 10000u);
  EXPECT_EQ(get_cached_result(123457), x);
  EXPECT_EQ(get_performance_metrics().cache_statistics, cache_stats());

  clear_cache();
  EXPECT_EQ(cache_stats(), CacheStatistics{});
  // Puts the defaults back, since the configuration lives as long as the process.
  set_global_config({});
}

}  // namespace
