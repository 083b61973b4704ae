#pragma once

namespace quorvane::inline functions::numeric {

// erf(v) for v >= 0 by the five-coefficient rational approximation
// 1 - t (a1 + t (a2 + t (a3 + t (a4 + t a5)))) e^(-v^2), t = 1 / (1 + p v);
// absolute error about 1.5e-7.
double erf_approximation(double v) noexcept;

// The approximation for any float: odd in x, +-1 at +-inf, NaN for NaN.
double erf_float(double x) noexcept;

}  // namespace quorvane::functions::numeric
