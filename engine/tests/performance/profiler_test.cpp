/*
 * Tests a profiler that learns, from recorded timings, the data sizes at which SIMD and parallel
 * work begin to beat sequential work. Durations and timing series are checked on their own first,
 * then the thresholds, confidence and statistics with numbers worked out by hand. Recorded
 * measurements go into a bounded log; once it is long enough, each new one re-estimates the
 * crossovers, blends them into the thresholds and prints a line if either moved. The last test
 * feeds the same random measurements to the profiler and to a slow, direct model of those steps,
 * and compares them after each one.
 */
#include "performance/profiler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "performance/timing_series.hpp"

namespace {

using namespace quorvane::performance;

PerformanceMeasurement timed(std::string name, std::uint64_t nanoseconds, std::uint64_t size) {
  return {std::move(name), Duration::from_nanoseconds(nanoseconds), {}, size};
}

// Records and returns what was printed.
std::string record(RuntimeProfiler& profiler, PerformanceMeasurement m) {
  // GoogleTest allows one stdout capture at a time, so each capture must be ended by
  // GetCapturedStdout before the next begins. Don't call this helper inside another capture.
  testing::internal::CaptureStdout();
  profiler.record_measurement(std::move(m));
  return testing::internal::GetCapturedStdout();
}

TEST(Duration, FloatConversionTruncatesAndSaturates) {
  // The fraction is cut off, not rounded: 1999999999.9 ns becomes 1 s and 999999999 ns. Rounding
  // would carry into a second full second.
  EXPECT_EQ(Duration::from_float_nanoseconds(1999999999.9), (Duration{1, 999999999}));
  EXPECT_EQ(Duration::from_float_nanoseconds(-5.0), Duration{});
  EXPECT_EQ(Duration::from_float_nanoseconds(std::nan("")), Duration{});
  EXPECT_EQ(Duration::from_float_nanoseconds(1e300), Duration::from_nanoseconds(UINT64_MAX));
  // The seconds field alone can hold UINT64_MAX, so the total in nanoseconds needs 128 bits. The
  // cast comes before the multiplication to keep the expected value from wrapping.
  EXPECT_EQ((Duration{UINT64_MAX, 999999999}).total_nanoseconds(),
            static_cast<Nanoseconds128>(UINT64_MAX) * 1000000000u + 999999999u);
}

TEST(TimingSeries, NeighboursOnOneSideAndAmongEqualSizes) {
  TimingSeries series;
  // An empty series has no neighbour on either side, so both lookups report no value instead of a
  // zero time.
  EXPECT_FALSE(series.time_at(1).has_value());
  EXPECT_FALSE(series.grid_time(0, 0).has_value());
  series.insert({100, 0, Duration::from_nanoseconds(7)});
  series.insert({200, 1, Duration::from_nanoseconds(9)});
  EXPECT_EQ(series.time_at(10), Duration::from_nanoseconds(7));    // only an upper neighbour
  // Halfway between 100 and 200 the time is 7 + 50 * (9 - 7) / 100 = 8.
  EXPECT_EQ(series.time_at(150), Duration::from_nanoseconds(8));   // interpolated
  EXPECT_EQ(series.time_at(5000), Duration::from_nanoseconds(9));  // only a lower neighbour
  // Grid 0 starts at size 10 and goes up by 10, so index 14 is 10 + 14 * 10 = 150. Grid 1, used at
  // the end of this test, starts at 100.
  EXPECT_EQ(series.grid_time(0, 14), Duration::from_nanoseconds(8));  // size 150

  series.insert({100, 2, Duration::from_nanoseconds(1)});  // the later of two at size 100
  EXPECT_EQ(series.time_at(100), Duration::from_nanoseconds(1));
  EXPECT_EQ(series.grid_time(0, 9), Duration::from_nanoseconds(1));  // size 100
  // Size and sequence number together pick the entry. Removing number 2 brings back the older time
  // of 7 at the same size, which the grid lookup must notice too.
  series.erase(100, 2);
  series.erase(100, 5);  // absent: nothing happens
  EXPECT_EQ(series.size(), 2u);
  EXPECT_EQ(series.grid_time(0, 9), Duration::from_nanoseconds(7));
  EXPECT_EQ(series.grid_time(1, 0), Duration::from_nanoseconds(7));  // size 100 of the parallel grid
}

TEST(RuntimeProfiler, ThresholdsMoveFromTheFiftiethMeasurementOn) {
  RuntimeProfiler profiler;
  // Sequential work grows with size; SIMD work is cheaper from size 10 on.
  for (int i = 0; i < 49; ++i) {
    // Even steps are SIMD and take size nanoseconds; odd ones are sequential and take ten times
    // the size. Sizes run from 10 to 490, and all 49 calls must stay silent because updates start
    // at 50 measurements.
    const bool simd = i % 2 == 0;
    const std::uint64_t size = 10 + 10 * static_cast<std::uint64_t>(i);
    EXPECT_EQ(record(profiler, timed(simd ? "simd_add" : "sequential_add", simd ? size : 10 * size, size)), "");
  }
  EXPECT_EQ(profiler.get_thresholds(), AdaptiveThresholds{});
  // The 50th measurement sets off the first update. At size 10 SIMD takes 10 ns, while sequential
  // work has only an upper neighbour, size 20 at 200 ns, so the crossover is 10. The blend gives
  // 0.1 * 10 + 0.9 * 50 = 46. With no parallel timings, that crossover falls back to 1000 and its
  // threshold stays put.
  const std::string line = record(profiler, timed("simd_add", 5, 20));
  const AdaptiveThresholds moved = profiler.get_thresholds();
  EXPECT_EQ(moved.simd_threshold, 46u);
  EXPECT_EQ(moved.parallel_threshold, 1000u);
  EXPECT_EQ(moved.sample_count, 50u);
  char expected[128];
  std::snprintf(expected, sizeof expected,
                "Adaptive thresholds updated: SIMD 50 -> 46, Parallel 1000 -> 1000 (confidence: %.2f)\n",
                moved.confidence);
  EXPECT_EQ(line, expected);
}

TEST(RuntimeProfiler, NoCrossoverLeavesTheDefaultsSilently) {
  RuntimeProfiler profiler;
  std::string printed;
  // With only sequential names there is nothing to compare against, so both crossovers fall back
  // to the default thresholds and the blend changes nothing. The sample count and confidence are
  // still refreshed, as the checks below show.
  for (int i = 0; i < 60; ++i) printed += record(profiler, timed("sequential_only", 100, 10));
  EXPECT_EQ(printed, "");
  const AdaptiveThresholds t = profiler.get_thresholds();
  EXPECT_EQ(t.simd_threshold, 50u);
  EXPECT_EQ(t.parallel_threshold, 1000u);
  EXPECT_EQ(t.sample_count, 60u);
  EXPECT_DOUBLE_EQ(t.confidence, 1.0);  // one steady group
}

TEST(RuntimeProfiler, ConfidenceCountsOnlyGroupsOfThree) {
  const auto confidence_after = [](const std::vector<PerformanceMeasurement>& ms) {
    // A minimum of one measurement lets the confidence be computed even for these short logs.
    RuntimeProfiler profiler(10000, 1);
    testing::internal::CaptureStdout();
    for (const auto& m : ms) profiler.record_measurement(m);
    testing::internal::GetCapturedStdout();
    return profiler.get_thresholds().confidence;
  };
  std::vector<PerformanceMeasurement> distinct;
  for (int i = 0; i < 12; ++i) distinct.push_back(timed("op" + std::to_string(i), 10, 1));
  // Twelve measurements are enough in number, but each name occurs once, so no group reaches three
  // and there is nothing to score.
  EXPECT_EQ(confidence_after(distinct), 0.0);

  // a: 10, 20, 30 (mean 20, cv sqrt(200/3)/20); b twice; nine others once.
  std::vector<PerformanceMeasurement> grouped = {timed("a", 10, 1), timed("a", 20, 1), timed("a", 30, 1),
                                                 timed("b", 5, 1), timed("b", 500, 1)};
  for (int i = 0; i < 9; ++i) grouped.push_back(timed("z" + std::to_string(i), 10, 1));
  // Only group a is scored: its standard deviation is about 8.16, so the result is 1 / (1 +
  // 0.408), about 0.71. The widely spread b values would pull this down if pairs counted.
  EXPECT_DOUBLE_EQ(confidence_after(grouped), 1.0 / (1.0 + std::sqrt(200.0 / 3.0) / 20.0));
  // Fewer than 10 measurements: no confidence.
  grouped.resize(9);
  EXPECT_EQ(confidence_after(grouped), 0.0);
}

TEST(RuntimeProfiler, TheLogKeepsTheNewestAndAveragesTheNewestThousand) {
  // Room for three entries: the fourth measurement pushes out "a", the oldest.
  RuntimeProfiler short_log(3, 50);
  for (const char* name : {"a", "b", "c", "d"}) short_log.record_measurement(timed(name, 1, 1));
  EXPECT_EQ(short_log.get_statistics().average_durations.count("a"), 0u);
  EXPECT_EQ(short_log.get_statistics().average_durations.size(), 3u);

  RuntimeProfiler profiler;
  testing::internal::CaptureStdout();
  // In all 10001 measurements go in, one more than the default log holds, so one "old" entry is
  // dropped. The newest thousand are all "new" and sum to 999 * 3 + 4 = 3001, which is why "old"
  // has no average although thousands of its entries remain in the log.
  for (int i = 0; i < 9001; ++i) profiler.record_measurement(timed("old", 1000, 1));
  for (int i = 0; i < 999; ++i) profiler.record_measurement(timed("new", 3, 1));
  profiler.record_measurement(timed("new", 4, 1));  // the 10001st
  testing::internal::GetCapturedStdout();

  const ProfilerStatistics stats = profiler.get_statistics();
  EXPECT_EQ(stats.total_measurements, 10000u);
  EXPECT_EQ(stats.recent_measurements, 100u);
  EXPECT_EQ(stats.average_durations.size(), 1u);
  EXPECT_EQ(stats.average_durations.at("new"), Duration::from_nanoseconds(3));  // 3001 / 1000, rounded down
  EXPECT_EQ(stats.thresholds, profiler.get_thresholds());

  // This holds only while nothing else in the same process has recorded into the shared profiler.
  // The other tests here use local ones for that reason to stay true.
  const ProfilerStatistics empty = global_profiler().get_statistics();
  EXPECT_TRUE(empty.average_durations.empty());
  EXPECT_EQ(empty.total_measurements, 0u);
  EXPECT_EQ(get_adaptive_thresholds(), AdaptiveThresholds{});
}

// The steps as they read: filter, stable sort, scan each size.
class PlainProfiler {
 public:
  PlainProfiler(std::size_t max, std::size_t min) : max_(max), min_(min) {}

  // Returns the line the profiler should print, or an empty string. While the log is shorter than
  // min_, it returns before touching the thresholds, sample count or confidence.
  std::string record(const PerformanceMeasurement& m) {
    log_.push_back(m);
    if (log_.size() > max_) log_.erase(log_.begin());
    if (log_.size() < min_) return "";
    // The last argument is the crossover to assume when none is found. It equals the default
    // threshold, so a lack of data pulls the threshold back towards its default.
    const auto simd = crossover(sorted("simd"), sorted("sequential"), 10, 10, 1000, 50);
    const auto parallel = crossover(sorted("parallel"), sorted("sequential"), 100, 100, 5000, 1000);
    // Copied before the update, because the blends, the comparison and the printed line all need
    // the previous values.
    const AdaptiveThresholds old = t_;
    // Each update moves the threshold a tenth of the way to the new crossover: from 50 towards 10
    // gives 1 + 45 = 46.
    t_.simd_threshold = Duration::saturating_u64(0.1 * double(simd) + 0.9 * double(old.simd_threshold));
    t_.parallel_threshold = Duration::saturating_u64(0.1 * double(parallel) + 0.9 * double(old.parallel_threshold));
    t_.sample_count = log_.size();
    t_.confidence = confidence();
    if (t_.simd_threshold == old.simd_threshold && t_.parallel_threshold == old.parallel_threshold) return "";
    char line[160];
    std::snprintf(line, sizeof line,
                  "Adaptive thresholds updated: SIMD %llu -> %llu, Parallel %llu -> %llu (confidence: %.2f)\n",
                  (unsigned long long)old.simd_threshold, (unsigned long long)t_.simd_threshold,
                  (unsigned long long)old.parallel_threshold, (unsigned long long)t_.parallel_threshold,
                  t_.confidence);
    return line;
  }
  const AdaptiveThresholds& thresholds() const { return t_; }

 private:
  // Matches by substring, so one measurement can belong to two lists: "simd_sequential" counts as
  // both SIMD and sequential.
  std::vector<PerformanceMeasurement> sorted(const std::string& part) const {
    std::vector<PerformanceMeasurement> out;
    for (const auto& m : log_) {
      if (m.operation.find(part) != std::string::npos) out.push_back(m);
    }
    // The sort must be stable: time() picks between equal sizes by position, which has to mean
    // order of arrival.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.data_size < b.data_size; });
    return out;
  }
  static std::optional<Duration> time(const std::vector<PerformanceMeasurement>& list, std::uint64_t w) {
    const PerformanceMeasurement* lower = nullptr;
    const PerformanceMeasurement* upper = nullptr;
    for (const auto& m : list) {
      // The lower neighbour is overwritten on each match and ends as the newest entry of the
      // largest size not above w. The upper one is set once and stays the oldest entry of the
      // smallest size above w.
      if (m.data_size <= w) lower = &m;
      if (m.data_size > w && upper == nullptr) upper = &m;
    }
    if (lower && upper) {
      const double lo = lower->duration.float_nanoseconds();
      const double hi = upper->duration.float_nanoseconds();
      // The lower size is at most w and the upper size is greater than w, so the unsigned
      // subtraction can't wrap and the divisor is at least 1.
      return Duration::from_float_nanoseconds(lo + double(w - lower->data_size) * (hi - lo) /
                                              double(upper->data_size - lower->data_size));
    }
    if (upper) return upper->duration;
    if (lower) return lower->duration;
    return std::nullopt;
  }
  static std::uint64_t crossover(const std::vector<PerformanceMeasurement>& a,
                                 const std::vector<PerformanceMeasurement>& b, std::uint64_t first,
                                 std::uint64_t step, std::uint64_t last, std::uint64_t fallback) {
    if (a.empty() || b.empty()) return fallback;
    // Returns the first size on the grid, last included, where a is strictly faster than b; equal
    // times don't count. Later sizes are not looked at, even if b wins again there.
    for (std::uint64_t w = first; w <= last; w += step) {
      auto ta = time(a, w);
      auto tb = time(b, w);
      if (ta && tb && *ta < *tb) return w;
    }
    return fallback;
  }
  double confidence() const {
    if (log_.size() < 10) return 0.0;
    const std::size_t window = std::min<std::size_t>(log_.size(), 100);
    std::vector<std::pair<std::string, std::vector<double>>> groups;
    for (std::size_t i = log_.size() - window; i < log_.size(); ++i) {
      // Groups by the full operation name, unlike the substring match in sorted(), and looks only
      // at the newest 100 measurements.
      auto it = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == log_[i].operation; });
      if (it == groups.end()) it = groups.insert(groups.end(), {log_[i].operation, {}});
      it->second.push_back(log_[i].duration.float_nanoseconds());
    }
    double total = 0;
    int scored = 0;
    for (const auto& [name, ds] : groups) {
      if (ds.size() < 3) continue;
      // Some random times fill 64 bits, so a sum of several needs the wider type.
      Nanoseconds128 sum = 0;
      for (double d : ds) sum += static_cast<Nanoseconds128>(d);
      const double mean = double(sum) / double(ds.size());
      double var = 0;
      for (double d : ds) var += (d - mean) * (d - mean);
      var /= double(ds.size());
      // Steady times score 1 and the score falls as the deviation grows relative to the mean. A
      // zero mean would divide by zero, so it scores a fixed 0.5.
      total += mean > 0 ? 1.0 / (1.0 + std::sqrt(var) / mean) : 0.5;
      ++scored;
    }
    return scored == 0 ? 0.0 : std::min(1.0, total / scored);
  }

  std::size_t max_;
  std::size_t min_;
  std::vector<PerformanceMeasurement> log_;
  AdaptiveThresholds t_;
};

TEST(RuntimeProfiler, AgreesWithThePlainStepsOnRandomLogs) {
  const char* names[] = {"simd_mul", "sequential_mul", "parallel_mul", "simd_sequential", "other", "parallel"};
  int updates = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937_64 rng(seed);
    // A log of 150 against 700 steps means most steps also evict an old measurement, so removal is
    // compared as well as insertion.
    RuntimeProfiler profiler(150, 20);
    PlainProfiler plain(150, 20);
    for (int i = 0; i < 700; ++i) {
      const std::string name = names[rng() % 6];
      // About a quarter of the sizes are one of 0, 100, ... 700, which makes duplicates and exact
      // grid hits common. The rest spread to 5999, beyond the last size scanned.
      const std::uint64_t size = rng() % 4 == 0 ? (rng() % 8) * 100 : rng() % 6000;
      // Other work costs 30 per unit plus up to 39999 of noise, against 40 per unit for sequential
      // work. Which one wins at a given size therefore varies, and the crossovers keep moving.
      std::uint64_t ns = name.find("sequential") != std::string::npos ? size * 40 : size * 30 + rng() % 40000;
      if (rng() % 50 == 0) ns = rng();  // now and then a huge time
      const PerformanceMeasurement m = timed(name, ns, size);
      const std::string line = record(profiler, m);
      ASSERT_EQ(line, plain.record(m)) << "seed " << seed << " step " << i;
      updates += !line.empty();
      const AdaptiveThresholds got = profiler.get_thresholds();
      const AdaptiveThresholds& want = plain.thresholds();
      ASSERT_EQ(got.simd_threshold, want.simd_threshold);
      ASSERT_EQ(got.parallel_threshold, want.parallel_threshold);
      ASSERT_EQ(got.sample_count, want.sample_count);
      // Compared with a tolerance because floating-point sums added in a different order can
      // differ in their last bits.
      ASSERT_NEAR(got.confidence, want.confidence, 1e-12);
    }
  }
  // Without enough printed updates, the comparison above could pass on empty lines alone.
  EXPECT_GT(updates, 100);
}

}  // namespace
