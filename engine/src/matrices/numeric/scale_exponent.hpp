#pragma once
// The power of two that scales elements to a largest magnitude in
// [1/2, 1). Scaling by it is exact, so an algorithm run on the scaled
// elements finds what it would on the elements themselves, and no square
// or sum of squares of them overflows or underflows on the way.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace quorvane::inline matrices {

// e with the largest |v| in [2^(e−1), 2^e); 0 when every value is zero,
// none when one is infinite or NaN.
inline std::optional<int> scale_exponent(std::span<const double> values) {
  double largest = 0.0;
  for (const double x : values) {
    if (!std::isfinite(x)) return std::nullopt;
    largest = std::max(largest, std::fabs(x));
  }
  int exponent = 0;
  std::frexp(largest, &exponent);
  return exponent;
}

}  // namespace quorvane::matrices
