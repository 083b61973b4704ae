#pragma once
// The command line of the peers of bench/js/algebra_speed.js: the file of
// the 10 × 10 integer matrix (or "-" for none), then optionally the keys of
// the workloads to time (all when none are given), each as "key" or as
// "key=calls", the calls of a round in place of the program's own count
// (the script gives every side the row's). Each timed workload prints one
// "key milliseconds" line, the minimum of five rounds after one warm-up
// call.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "peer_timing.hpp"

class AlgebraWorkloads {
 public:
  AlgebraWorkloads(int argc, char** argv) : matrix_file_(argc > 1 && std::string(argv[1]) != "-" ? argv[1] : "") {
    for (int i = 2; i < argc; ++i) {
      const std::string arg = argv[i];
      const std::size_t eq = arg.find('=');
      calls_[arg.substr(0, eq)] = eq == std::string::npos ? 0 : std::max(1, std::atoi(arg.c_str() + eq + 1));
    }
  }

  const std::string& matrix_file() const { return matrix_file_; }

  bool wanted(const std::string& key) const { return calls_.empty() || calls_.count(key) != 0; }

  void report(const std::string& key, const std::function<void()>& run, int repeats) const {
    if (wanted(key)) std::cout << key << " " << best_ms(run, calls(key, repeats), kRounds) << std::endl;
  }

  // The mean of a loop as report() gives it, and the best single call as
  // "key.single", over as many calls as the loops make.
  void report_with_single(const std::string& key, const std::function<void()>& run, int repeats) const {
    if (!wanted(key)) return;
    report(key, run, repeats);
    std::cout << key << ".single " << best_single_ms(run, calls(key, repeats) * kRounds) << std::endl;
  }

 private:
  // The calls of a round: the command line's for the key, else `repeats`.
  int calls(const std::string& key, int repeats) const {
    const auto given = calls_.find(key);
    return given == calls_.end() || given->second == 0 ? repeats : given->second;
  }

  static constexpr int kRounds = 5;
  std::string matrix_file_;
  // The keys asked for, each with its calls (0 where none are given).
  std::map<std::string, int> calls_;
};
