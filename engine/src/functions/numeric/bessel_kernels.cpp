#include "functions/numeric/bessel_kernels.hpp"

#include <cmath>
#include <cstdlib>

#include "functions/numeric/float_checks.hpp"

// The C library's Bessel functions are accurate to a few ulps for every
// order, where an upward recurrence loses all digits once the order passes |x|.
namespace quorvane::inline functions::numeric {

namespace {
double reflect_order(std::int32_t n, double value) noexcept {
  return n < 0 && (static_cast<std::int64_t>(n) % 2 != 0) ? -value : value;
}
}  // namespace

double bessel_j_float(std::int32_t n, double x) noexcept {
  if (!std::isfinite(x)) return NAN;
  const std::int64_t order = std::llabs(static_cast<std::int64_t>(n));
  if (order > kMaxBesselOrder) return NAN;
  if (std::fabs(x) < kFloatTolerance) return order == 0 ? 1.0 : 0.0;
  return reflect_order(n, ::jn(static_cast<int>(order), x));
}

double bessel_y_float(std::int32_t n, double x) noexcept {
  if (!std::isfinite(x)) return NAN;
  if (x <= 0) return -INFINITY;
  const std::int64_t order = std::llabs(static_cast<std::int64_t>(n));
  if (order > kMaxBesselOrder) return NAN;
  return reflect_order(n, ::yn(static_cast<int>(order), x));
}

double bessel_y0(double x) noexcept { return bessel_y_float(0, x); }
double bessel_y1(double x) noexcept { return bessel_y_float(1, x); }

}  // namespace quorvane::functions::numeric
