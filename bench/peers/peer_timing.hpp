#pragma once
// The timing of the C++ peers: the minimum over `rounds` rounds of the
// time per call of `repeats` calls, in milliseconds, after one warm-up call.
#include <algorithm>
#include <chrono>
#include <functional>

inline double best_ms(const std::function<void()>& run, int repeats, int rounds = 3) {
  run();
  double best = 1e300;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / repeats);
  }
  return best;
}
