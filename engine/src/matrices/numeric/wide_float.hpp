#pragma once
// The ring of wide-exponent doubles (core/wide_float.hpp) for the
// division-free algorithms of berkowitz.hpp: over finite doubles
// (Berkowitz's, a product of pivots) they give every result whose own
// value fits the doubles, and ±∞ only for one that does not.
#include "core/wide_float.hpp"

namespace quorvane::inline matrices {

struct WideFloatRing {
  using Value = WideFloat;
  Value zero() const { return {}; }
  Value one() const { return WideFloat::of(1.0); }
  Value neg(const Value& x) const { return -x; }
  Value mul(const Value& x, const Value& y) const { return x * y; }
  Value add(const Value& x, const Value& y) const { return x + y; }
  bool failed() const { return false; }
};

}  // namespace quorvane::matrices
