#pragma once
// A product of doubles kept as mantissa · 2^exponent, so that no partial
// product overflows or underflows: the factors 1e200, 1e200 and 1e-200
// give 1e200, and only a product whose own value lies beyond the doubles
// comes out as ±∞ (or 0). Scaling by powers of two is exact, so a product
// that stays within the normal doubles all along rounds as the plain one.
#include <algorithm>
#include <climits>
#include <cmath>

namespace quorvane::inline matrices {

class ScaledProduct {
 public:
  void multiply(double factor) {
    int e2 = 0;
    mantissa_ = std::frexp(mantissa_ * factor, &e2);
    exponent_ += e2;
  }
  // The product; NaN and ±∞ factors give their IEEE product.
  double value() const {
    return std::ldexp(mantissa_, static_cast<int>(std::clamp<long>(exponent_, INT_MIN / 2, INT_MAX / 2)));
  }
  // The product is mantissa() · 2^exponent(), the mantissa in [0.5, 1)
  // in magnitude while every factor is finite and not zero.
  double mantissa() const { return mantissa_; }
  long exponent() const { return exponent_; }

 private:
  double mantissa_ = 1.0;
  long exponent_ = 0;
};

}  // namespace quorvane::matrices
