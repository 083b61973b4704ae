#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::inline functions {

// A summary of what the function intelligence covers: a title, the
// functions it knows, the gaps it found and how many records it holds.
struct IntelligenceReport {
  std::string title;
  std::vector<std::string> covered_functions;
  std::vector<std::string> missing_features;
  std::uint64_t record_count = 0;

  bool operator==(const IntelligenceReport& other) const = default;
};

}  // namespace quorvane::functions
