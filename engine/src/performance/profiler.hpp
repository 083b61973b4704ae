#pragma once
// The runtime profiler: a bounded log of timed operations, given to it by
// the caller, from which it learns the sizes where SIMD and parallel
// variants start to beat the sequential one, with a confidence. Copies
// share the log and the thresholds; each constructed profiler has its own.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "performance/duration.hpp"

namespace quorvane::inline performance {

struct PerformanceMeasurement {
  std::string operation;
  Duration duration;
  Duration second_time;  // carried and copied, read by nothing
  std::uint64_t data_size = 0;

  bool operator==(const PerformanceMeasurement&) const = default;
};

struct AdaptiveThresholds {
  std::uint64_t simd_threshold = 50;
  std::uint64_t parallel_threshold = 1000;
  double confidence = 0.0;  // in [0, 1]
  std::uint64_t sample_count = 0;

  bool operator==(const AdaptiveThresholds&) const = default;
};

struct ProfilerStatistics {
  // Mean duration per operation name over the newest 1000 measurements.
  std::unordered_map<std::string, Duration> average_durations;
  std::uint64_t total_measurements = 0;
  std::uint64_t recent_measurements = 0;  // the log length, at most 100
  AdaptiveThresholds thresholds;

  bool operator==(const ProfilerStatistics&) const = default;
};

class RuntimeProfiler {
 public:
  static constexpr std::uint64_t kMaxMeasurements = 10000;
  static constexpr std::uint64_t kMinSamples = 50;

  // The log keeps the newest `max_measurements`; thresholds move once it
  // holds `min_samples`.
  explicit RuntimeProfiler(std::uint64_t max_measurements = kMaxMeasurements,
                           std::uint64_t min_samples = kMinSamples);

  // Appends the measurement, dropping the oldest beyond the bound; from
  // kMinSamples measurements on moves each threshold a tenth of the way to
  // the crossover the log now shows, and prints a line when one changed.
  void record_measurement(PerformanceMeasurement measurement);
  ProfilerStatistics get_statistics() const;
  AdaptiveThresholds get_thresholds() const;

  struct Log;
  struct GuardedThresholds;

 private:
  std::shared_ptr<Log> log_;
  std::shared_ptr<GuardedThresholds> thresholds_;
  std::uint64_t max_measurements_;
  std::uint64_t min_samples_;
};

// The process-wide profiler. Nothing records into it.
const RuntimeProfiler& global_profiler();
inline AdaptiveThresholds get_adaptive_thresholds() { return global_profiler().get_thresholds(); }

}  // namespace quorvane::performance
