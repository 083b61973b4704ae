/*
 * Approximates erf from the magnitude of x and restores the sign afterwards, as erf is odd.
 * Infinities return early; NaN fails both comparisons and passes through the arithmetic unchanged.
 */
#include "functions/numeric/erf_kernel.hpp"

#include <cmath>

namespace quorvane::inline functions::numeric {

double erf_approximation(double v) noexcept {
  constexpr double p = 0.3275911;
  constexpr double a1 = 0.254829592, a2 = -0.284496736, a3 = 1.421413741, a4 = -1.453152027, a5 = 1.061405429;
  const double t = 1.0 / (1.0 + p * v);
  return 1.0 - t * (a1 + t * (a2 + t * (a3 + t * (a4 + t * a5)))) * std::exp(-v * v);
}

double erf_float(double x) noexcept {
  if (std::isinf(x)) return x > 0 ? 1.0 : -1.0;
  const double y = erf_approximation(std::fabs(x));
  return x < 0 ? -y : y;
}

}  // namespace quorvane::functions::numeric
