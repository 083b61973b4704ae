#pragma once
// Records of the performance runtime that no operation fills or reads:
// they exist to be created and copied.
#include <cstdint>

namespace quorvane::inline performance {

// Tolerances and factors of an adaptive strategy, with their defaults.
struct AdaptiveConfig {
  double absolute_tolerance = 0.000001;
  double relative_tolerance = 0.0000000001;
  double learning_rate = 1.0;
  double decay = 0.9;

  bool operator==(const AdaptiveConfig&) const = default;
};

// Two counts and a ratio, all zero until something measures them (nothing
// does). Each record below is a type of its own, so that each has its own
// JavaScript class.
struct CountsAndRatio {
  std::uint64_t counted = 0;
  std::uint64_t compared_with = 0;
  double ratio = 0.0;

  bool operator==(const CountsAndRatio&) const = default;
};

struct ComplexityEstimate : CountsAndRatio {};
struct SimdStatistics : CountsAndRatio {};
struct ParallelStatistics : CountsAndRatio {};

}  // namespace quorvane::performance
