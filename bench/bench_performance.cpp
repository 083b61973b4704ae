// The runtime profiler: 20,000 measurements recorded into a full log of
// 10,000, named "simd", "sequential" and "parallel" in turn, each record
// re-estimating both thresholds. With SIMD never faster every record reads
// all 100 SIMD sizes and 50 parallel sizes; with it faster from small sizes
// on the scan stops early. The threshold lines go to /dev/null.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "performance/profiler.hpp"

namespace {

using quorvane::performance::Duration;
using quorvane::performance::PerformanceMeasurement;
using quorvane::performance::RuntimeProfiler;

class Measurements {
 public:
  explicit Measurements(bool simd_wins) : simd_wins_(simd_wins) {}
  PerformanceMeasurement next() {
    static const char* const kNames[] = {"simd_add", "sequential_add", "parallel_add"};
    const int kind = static_cast<int>(count_++ % 3);
    const std::uint64_t size = 1 + rng_() % 6000;
    const std::uint64_t noise = rng_() % 20000;
    std::uint64_t ns = size * 40 + noise;                                    // sequential
    if (kind == 0) ns = simd_wins_ ? size * 20 + noise : size * 60 + 50000;  // simd
    if (kind == 2) ns = 100000 + size * 10 + noise;                          // parallel
    return {kNames[kind], Duration::from_nanoseconds(ns), {}, size};
  }

 private:
  bool simd_wins_;
  std::uint64_t count_ = 0;
  std::mt19937_64 rng_{42};
};

// Standard output goes to /dev/null while it lives.
class SilencedStdout {
 public:
  SilencedStdout() : saved_(dup(1)) {
    std::fflush(stdout);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
  }
  ~SilencedStdout() {
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
  }

 private:
  int saved_;
};

void BM_RecordIntoFullLog(benchmark::State& state) {
  const bool simd_wins = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    RuntimeProfiler profiler;
    Measurements source(simd_wins);
    SilencedStdout silenced;
    for (int i = 0; i < 10000; ++i) profiler.record_measurement(source.next());
    state.ResumeTiming();
    for (int i = 0; i < 20000; ++i) profiler.record_measurement(source.next());
    state.PauseTiming();
    benchmark::DoNotOptimize(profiler.get_thresholds());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RecordIntoFullLog)->Name("Record20000IntoFullLog/simd_never_faster")->Arg(0)
    ->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordIntoFullLog)->Name("Record20000IntoFullLog/simd_faster")->Arg(1)
    ->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
