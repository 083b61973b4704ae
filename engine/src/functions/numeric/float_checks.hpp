#pragma once
#include <cmath>
#include <cstdint>

namespace quorvane::inline functions::numeric {

// The absolute tolerance of the evaluators' float tests (zero, one, lying on
// an integer).
inline constexpr double kFloatTolerance = 1e-10;

// v lies within the tolerance of the integer nearest to it (halves rounded
// away from zero). False for NaN and the infinities.
inline bool near_integer(double v) noexcept { return std::isfinite(v) && std::fabs(v - std::round(v)) < kFloatTolerance; }

// v as a 64-bit integer, saturated to the range; NaN gives 0.
inline std::int64_t saturating_to_int64(double v) noexcept {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775808.0) return INT64_MAX;
  if (v < -9223372036854775808.0) return INT64_MIN;
  return static_cast<std::int64_t>(v);
}

// A non-positive float on an integer: a pole of gamma and its derivatives.
inline bool is_nonpositive_integer(double v) noexcept { return v <= 0 && near_integer(v); }

}  // namespace quorvane::functions::numeric
