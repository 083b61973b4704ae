#pragma once
// Doubles with an exponent range of 64 bits: mantissa · 2^exponent, the
// mantissa a double in [1/2, 1) in magnitude (or zero, infinite or NaN).
// Sums and products round as double arithmetic does, but no value on the
// way overflows or underflows, so a division-free algorithm over finite
// doubles (Berkowitz's, a product of pivots) gives every result whose own
// value fits the doubles, and ±∞ only for one that does not: the factors
// 1e200, 1e200 and 1e-200 give 1e200. An infinite or NaN operand gives its
// IEEE result. The operations form the ring interface of berkowitz.hpp.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace quorvane::inline matrices {

struct WideFloat {
  double mantissa = 0.0;
  std::int64_t exponent = 0;

  static WideFloat of(double v) {
    if (!std::isfinite(v)) return {v, 0};
    int e = 0;
    const double m = std::frexp(v, &e);
    return {m, m == 0.0 ? 0 : e};
  }
  // The double nearest, ±∞ beyond the doubles.
  double to_double() const {
    return std::ldexp(mantissa, static_cast<int>(std::clamp<std::int64_t>(exponent, INT_MIN / 2, INT_MAX / 2)));
  }
};

struct WideFloatRing {
  using Value = WideFloat;
  Value zero() const { return {}; }
  Value one() const { return WideFloat::of(1.0); }
  Value neg(const Value& x) const { return {-x.mantissa, x.exponent}; }
  Value mul(const Value& x, const Value& y) const {
    // Within [1/4, 1) for finite operands: never under- or overflows.
    WideFloat p = WideFloat::of(x.mantissa * y.mantissa);
    if (p.mantissa != 0.0) p.exponent += x.exponent + y.exponent;
    return p;
  }
  // The smaller operand is aligned to the larger one's exponent; 64 binary
  // places below it, it lies below half a unit in its last place and the
  // double sum would be the larger operand itself.
  Value add(const Value& x, const Value& y) const {
    if (x.mantissa == 0.0) return y;
    if (y.mantissa == 0.0) return x;
    const bool x_larger = x.exponent >= y.exponent;
    const WideFloat& big = x_larger ? x : y;
    const WideFloat& small = x_larger ? y : x;
    const std::int64_t gap = big.exponent - small.exponent;
    if (gap > 64) return big;
    WideFloat s = WideFloat::of(big.mantissa + std::ldexp(small.mantissa, -static_cast<int>(gap)));
    if (s.mantissa != 0.0) s.exponent += big.exponent;
    return s;
  }
  bool failed() const { return false; }
};

}  // namespace quorvane::matrices
