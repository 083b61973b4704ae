#pragma once
// The command line of the peers of bench/js/algebra_speed.js: the file of
// the 10 × 10 integer matrix (or "-" for none), then optionally the keys of
// the workloads to time (all when none are given). Each timed workload
// prints one "key milliseconds" line, the minimum of five rounds after one
// warm-up call.
#include <algorithm>
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "peer_timing.hpp"

class AlgebraWorkloads {
 public:
  AlgebraWorkloads(int argc, char** argv)
      : matrix_file_(argc > 1 && std::string(argv[1]) != "-" ? argv[1] : ""),
        keys_(argv + std::min(argc, 2), argv + argc) {}

  const std::string& matrix_file() const { return matrix_file_; }

  bool wanted(const std::string& key) const { return keys_.empty() || keys_.count(key) != 0; }

  void report(const std::string& key, const std::function<void()>& run, int repeats) const {
    if (wanted(key)) std::cout << key << " " << best_ms(run, repeats, kRounds) << std::endl;
  }

  // The mean of a loop as report() gives it, and the best single call as
  // "key.single", over as many calls as the loops make.
  void report_with_single(const std::string& key, const std::function<void()>& run, int repeats) const {
    if (!wanted(key)) return;
    report(key, run, repeats);
    std::cout << key << ".single " << best_single_ms(run, repeats * kRounds) << std::endl;
  }

 private:
  static constexpr int kRounds = 5;
  std::string matrix_file_;
  std::set<std::string> keys_;
};
