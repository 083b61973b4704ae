#pragma once
// The timing of the C++ peers, in milliseconds after one warm-up call: the
// mean of a loop (the minimum over `rounds` rounds of the time per call of
// `repeats` calls back to back) and the best single call (the minimum over
// calls timed one by one). Each call's result is freed within its timing.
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

inline double best_single_ms(const std::function<void()>& run, int calls) {
  run();
  double best = 1e300;
  for (int i = 0; i < calls; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}
