/*
 * Keeps a bounded log of timed operations and learns from it the data sizes at which the SIMD and
 * parallel variants overtake the sequential one. Recording a measurement appends it, enters it in
 * the timing series its name selects, drops the oldest beyond the bound, and then, with enough
 * samples, moves the thresholds towards the crossovers those series show. The log and the
 * thresholds have separate mutexes; code that needs both takes the log's first. Statistics are
 * computed from the log on request.
 */
#include "performance/profiler.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <utility>

#include "performance/timing_series.hpp"

namespace quorvane::inline performance {
namespace {

// The series a measurement joins, by case-sensitive substring of its name;
// one name may join several.
enum SeriesFlag : std::uint8_t { kSimd = 1, kSequential = 2, kParallel = 4 };

// A name matching several words sets several bits: "simd_parallel_sum" gives 1 | 4 = 5 and so
// counts in both series. A name matching none gives 0; it is still logged and still weighs in the
// confidence and the averages.
std::uint8_t series_of(std::string_view name) noexcept {
  std::uint8_t flags = 0;
  if (name.find("simd") != std::string_view::npos) flags |= kSimd;
  if (name.find("sequential") != std::string_view::npos) flags |= kSequential;
  if (name.find("parallel") != std::string_view::npos) flags |= kParallel;
  return flags;
}

}  // namespace

// One measurement in the profiler's log, with the order it arrived in and
// the series it joins.
struct ProfilerLogEntry {
  PerformanceMeasurement measurement;
  // Unique within a log, so together with the data size it picks out this measurement's point when
  // it is erased from a series.
  std::uint64_t arrival;
  std::uint8_t series;
};

namespace {

// Also the size of the fixed arrays in confidence_of, whose group indices are stored in 8 bits: it
// must not exceed 256.
constexpr std::size_t kConfidenceWindow = 100;
constexpr std::size_t kRecentWindow = 100;
constexpr std::size_t kAverageWindow = 1000;

// How steady the newest timings are: per name with at least 3 of them,
// 1 / (1 + coefficient of variation) (0.5 for a zero mean), averaged over
// the names and capped at 1. Groups by a linear scan over at most 100
// entries, so it allocates nothing.
double confidence_of(const std::deque<ProfilerLogEntry>& entries) noexcept {
  if (entries.size() < 10) return 0.0;
  const std::size_t window = std::min(entries.size(), kConfidenceWindow);
  const std::size_t start = entries.size() - window;
  struct Group {
    // Views into the log's own strings, valid because the caller holds the log's mutex throughout.
    std::string_view name;
    Nanoseconds128 sum = 0;
    std::size_t count = 0;
    double squares = 0.0;
  };
  std::array<Group, kConfidenceWindow> groups;
  std::array<std::uint8_t, kConfidenceWindow> group_of{};
  std::size_t group_count = 0;
  for (std::size_t i = 0; i < window; ++i) {
    const PerformanceMeasurement& m = entries[start + i].measurement;
    std::size_t g = 0;
    while (g < group_count && groups[g].name != m.operation) ++g;
    if (g == group_count) groups[group_count++].name = m.operation;
    groups[g].sum += m.duration.total_nanoseconds();
    ++groups[g].count;
    group_of[i] = static_cast<std::uint8_t>(g);
  }
  std::array<double, kConfidenceWindow> means{};
  for (std::size_t g = 0; g < group_count; ++g) {
    means[g] = static_cast<double>(groups[g].sum) / static_cast<double>(groups[g].count);
  }
  // A second pass, since deviations need the finished means.
  for (std::size_t i = 0; i < window; ++i) {
    const double deviation = entries[start + i].measurement.duration.float_nanoseconds() - means[group_of[i]];
    groups[group_of[i]].squares += deviation * deviation;
  }
  double total = 0.0;
  std::size_t scored = 0;
  for (std::size_t g = 0; g < group_count; ++g) {
    if (groups[g].count < 3) continue;
    const double mean = means[g];
    // For timings of 90, 100 and 110 ns the mean is 100, the squares sum to 200 and the variation
    // is about 0.082, which scores about 0.92. With a zero mean this division gives no usable
    // number, and the next line takes 0.5 instead.
    const double variation = std::sqrt(groups[g].squares / static_cast<double>(groups[g].count)) / mean;
    total += mean > 0.0 ? 1.0 / (1.0 + variation) : 0.5;
    ++scored;
  }
  if (scored == 0) return 0.0;
  return std::min(1.0, total / static_cast<double>(scored));
}

// An old value of 50 and a crossover of 200 give 20 + 45 = 65, so one odd measurement shifts a
// threshold only partly.
std::uint64_t moved_tenth(std::uint64_t found, std::uint64_t old) noexcept {
  return Duration::saturating_u64(0.1 * static_cast<double>(found) + 0.9 * static_cast<double>(old));
}

}  // namespace

struct RuntimeProfiler::Log {
  std::shared_mutex mutex;
  std::deque<ProfilerLogEntry> entries;  // arrival order
  TimingSeries simd;
  TimingSeries sequential;
  TimingSeries parallel;
  std::uint64_t next_arrival = 0;

  // The caller must hold the mutex. Insertion and removal pass the same stored flags, so a point
  // leaves exactly the series it entered.
  template <class F>
  void for_each_series(std::uint8_t flags, F&& f) {
    if (flags & kSimd) f(simd);
    if (flags & kSequential) f(sequential);
    if (flags & kParallel) f(parallel);
  }
};

// Has its own mutex so that reading the thresholds need not wait for work on the log.
struct RuntimeProfiler::GuardedThresholds {
  std::shared_mutex mutex;
  AdaptiveThresholds value;
};

RuntimeProfiler::RuntimeProfiler(std::uint64_t max_measurements, std::uint64_t min_samples)
    : log_(std::make_shared<Log>()),
      thresholds_(std::make_shared<GuardedThresholds>()),
      max_measurements_(max_measurements),
      min_samples_(min_samples) {}

void RuntimeProfiler::record_measurement(PerformanceMeasurement measurement) {
  const std::uint8_t series = series_of(measurement.operation);
  // Filled under the locks but printed after their release, so slow output holds up no other
  // thread. Four 20-digit numbers still fit.
  std::array<char, 160> line{};
  bool changed = false;
  {
    Log& log = *log_;
    std::unique_lock log_lock(log.mutex);
    // Everything that can fail comes before the log changes.
    log.for_each_series(series, [](TimingSeries& s) { s.reserve_one(); });
    // Copied out before the measurement is moved into the log on the next line.
    const TimingSeries::Point point{measurement.data_size, log.next_arrival, measurement.duration};
    log.entries.push_back({std::move(measurement), point.arrival, series});
    ++log.next_arrival;
    log.for_each_series(series, [&](TimingSeries& s) { s.insert(point); });
    // A bound of 0 drops even the measurement just added. The series are updated before the pop,
    // which destroys the entry `oldest` refers to.
    while (log.entries.size() > max_measurements_) {
      const ProfilerLogEntry& oldest = log.entries.front();
      log.for_each_series(oldest.series,
                          [&](TimingSeries& s) { s.erase(oldest.measurement.data_size, oldest.arrival); });
      log.entries.pop_front();
    }
    // With a bound below min_samples_ this is always taken, and the thresholds keep their
    // defaults.
    if (log.entries.size() < min_samples_) return;

    const std::uint64_t simd_crossover = crossover(log.simd, log.sequential, 0, 50);
    const std::uint64_t parallel_crossover = crossover(log.parallel, log.sequential, 1, 1000);

    // Held until all fields are written, so a reader never sees a mix of two updates.
    std::unique_lock thresholds_lock(thresholds_->mutex);
    AdaptiveThresholds& t = thresholds_->value;
    const AdaptiveThresholds old = t;
    t.simd_threshold = moved_tenth(simd_crossover, old.simd_threshold);
    t.parallel_threshold = moved_tenth(parallel_crossover, old.parallel_threshold);
    t.sample_count = log.entries.size();
    t.confidence = confidence_of(log.entries);
    // A change in confidence or sample count alone prints nothing.
    changed = t.simd_threshold != old.simd_threshold || t.parallel_threshold != old.parallel_threshold;
    if (changed) {
      std::snprintf(line.data(), line.size(),
                    "Adaptive thresholds updated: SIMD %llu -> %llu, Parallel %llu -> %llu (confidence: %.2f)\n",
                    static_cast<unsigned long long>(old.simd_threshold),
                    static_cast<unsigned long long>(t.simd_threshold),
                    static_cast<unsigned long long>(old.parallel_threshold),
                    static_cast<unsigned long long>(t.parallel_threshold), t.confidence);
    }
  }
  if (changed) {
    std::fputs(line.data(), stdout);
    std::fflush(stdout);
  }
}

ProfilerStatistics RuntimeProfiler::get_statistics() const {
  ProfilerStatistics stats;
  std::unordered_map<std::string, std::pair<Nanoseconds128, std::uint64_t>> totals;
  {
    std::shared_lock log_lock(log_->mutex);
    const auto& entries = log_->entries;
    // Read while the log is still locked: recording updates both under that lock, so the
    // thresholds match the counts below.
    stats.thresholds = get_thresholds();
    stats.total_measurements = entries.size();
    stats.recent_measurements = std::min<std::uint64_t>(entries.size(), kRecentWindow);
    const std::size_t window = std::min(entries.size(), kAverageWindow);
    for (auto it = entries.rbegin(); it != entries.rbegin() + static_cast<std::ptrdiff_t>(window); ++it) {
      auto& [sum, count] = totals[it->measurement.operation];
      sum += it->measurement.duration.total_nanoseconds();
      ++count;
    }
  }
  for (auto& [name, total] : totals) {
    // Each name was counted at least once, so the divisor is never zero. The keys are copies,
    // which lets this run after the lock is released.
    stats.average_durations.emplace(name, Duration::from_nanoseconds(total.first / total.second));
  }
  return stats;
}

AdaptiveThresholds RuntimeProfiler::get_thresholds() const {
  std::shared_lock lock(thresholds_->mutex);
  return thresholds_->value;
}

const RuntimeProfiler& global_profiler() {
  static const RuntimeProfiler* profiler = new RuntimeProfiler();
  return *profiler;
}

}  // namespace quorvane::performance
