#pragma once
// Doubles with an exponent range of 64 bits: mantissa · 2^exponent, the
// mantissa a double in [1/2, 1) in magnitude (or zero, infinite or NaN).
// Sums and products round as double arithmetic does, but no value on the
// way overflows or underflows: the factors 1e200, 1e200 and 1e-200 give
// 1e200, and exp(-745) · 10^320 keeps the scale of both. An infinite or
// NaN operand gives its IEEE result.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace quorvane::inline core {

struct WideFloat {
  double mantissa = 0.0;
  std::int64_t exponent = 0;

  static WideFloat of(double v) {
    if (!std::isfinite(v)) return {v, 0};
    int e = 0;
    const double m = std::frexp(v, &e);
    return {m, m == 0.0 ? 0 : e};
  }
  // v · 2^e.
  static WideFloat scaled(double v, std::int64_t e) {
    WideFloat w = of(v);
    if (w.mantissa != 0.0 && std::isfinite(w.mantissa)) w.exponent += e;
    return w;
  }
  // The double nearest, ±∞ beyond the doubles, a subnormal or a zero of
  // its sign below the normal ones.
  double to_double() const {
    return std::ldexp(mantissa, static_cast<int>(std::clamp<std::int64_t>(exponent, INT_MIN / 2, INT_MAX / 2)));
  }

  friend WideFloat operator-(const WideFloat& x) { return {-x.mantissa, x.exponent}; }
  // Within [1/4, 1) for finite operands: the mantissas never under- or
  // overflow.
  friend WideFloat operator*(const WideFloat& x, const WideFloat& y) {
    return scaled(x.mantissa * y.mantissa, x.exponent + y.exponent);
  }
  // The smaller operand is aligned to the larger one's exponent; 64 binary
  // places below it, it lies below half a unit in its last place and the
  // double sum would be the larger operand itself.
  friend WideFloat operator+(const WideFloat& x, const WideFloat& y) {
    if (x.mantissa == 0.0) return y;
    if (y.mantissa == 0.0) return x;
    const bool x_larger = x.exponent >= y.exponent;
    const WideFloat& big = x_larger ? x : y;
    const WideFloat& small = x_larger ? y : x;
    const std::int64_t gap = big.exponent - small.exponent;
    if (gap > 64) return big;
    return scaled(big.mantissa + std::ldexp(small.mantissa, -static_cast<int>(gap)), big.exponent);
  }
  // 1/x; the reciprocal of zero is the infinity of its sign.
  WideFloat reciprocal() const { return scaled(1.0 / mantissa, -exponent); }
};

}  // namespace quorvane::core
