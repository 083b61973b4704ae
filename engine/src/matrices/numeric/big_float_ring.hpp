#pragma once
// The ring of BigFloats of a double's 53 bits (core/big_float.hpp) for the
// division-free algorithms of berkowitz.hpp and for products of pivots:
// each sum and product rounds to 53 bits as double arithmetic does, but no
// value on the way overflows or underflows, so that over finite doubles
// every result whose own value fits the doubles is given (the factors
// 1e200, 1e200 and 1e-200 give 1e200), and ±∞ only for one that does not.
// An infinite or NaN operand gives its IEEE result.
#include "core/big_float.hpp"

namespace quorvane::inline matrices {

struct BigFloatRing {
  using Value = BigFloat;
  static constexpr mpfr_prec_t kBits = 53;

  static Value of(double v) { return BigFloat::of(v, kBits); }
  Value zero() const { return BigFloat(kBits); }
  Value one() const { return of(1.0); }
  Value neg(const Value& x) const { return -x; }
  Value mul(const Value& x, const Value& y) const { return x * y; }
  Value add(const Value& x, const Value& y) const { return x + y; }
  bool failed() const { return false; }
};

}  // namespace quorvane::matrices
