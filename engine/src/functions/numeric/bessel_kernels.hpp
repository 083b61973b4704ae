#pragma once
#include <cstdint>

namespace quorvane::inline functions::numeric {

// Orders of magnitude above this are refused (NaN here, the unevaluated
// call in the evaluators): the recurrences cost one step per order.
inline constexpr std::int64_t kMaxBesselOrder = 100000;

// J_n(x): NaN for NaN and +-inf; 1 (n = 0) or 0 for |x| < 1e-10;
// J_-n = (-1)^n J_n.
double bessel_j_float(std::int32_t n, double x) noexcept;
// Y_n(x): NaN for NaN and +-inf; -inf for x <= 0; Y_-n = (-1)^n Y_n.
double bessel_y_float(std::int32_t n, double x) noexcept;
// Y_0 and Y_1 with the same domain rules.
double bessel_y0(double x) noexcept;
double bessel_y1(double x) noexcept;

}  // namespace quorvane::functions::numeric
