#pragma once
#include <string>

namespace quorvane::inline formatter {

// The shortest decimal digits that read back as a finite, nonzero float's
// magnitude: magnitude = 0.digits × 10^point. Among equally short strings
// the one nearest the exact value is chosen.
struct ShortestDigits {
  std::string digits;
  int point;
};

ShortestDigits shortest_digits(double magnitude);

}  // namespace quorvane::formatter
