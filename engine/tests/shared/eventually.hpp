#pragma once
// Waiting on background threads. A slow or busy machine stretches the wall
// time a wait takes, not the CPU time of the work waited on, so a wait is
// judged by the CPU time of the whole process (the workers' and the
// caller's), with a margin far beyond a quiet run. A process that waits on
// a deadlock uses no CPU at all: one clock bound stays for it, so long that
// no load reaches it.
#include <chrono>
#include <ctime>
#include <thread>

namespace test_support {

inline double process_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Polls until the condition holds; false once the process has used
// `cpu_seconds` of CPU time while waiting (or after the deadlock bound).
template <class Condition>
bool eventually(Condition condition, double cpu_seconds = 60) {
  const double start = process_cpu_seconds();
  const auto backstop = std::chrono::steady_clock::now() + std::chrono::minutes(30);
  while (!condition()) {
    if (process_cpu_seconds() - start > cpu_seconds || std::chrono::steady_clock::now() > backstop) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace test_support
