/*
 * Evaluates the Riemann zeta function in doubles, summing directly for positive s and reflecting
 * negative s onto that sum.
 */
#include "functions/numeric/zeta_kernel.hpp"

#include <cmath>

#include "functions/numeric/float_checks.hpp"
#include "functions/numeric/gamma_kernels.hpp"
#include "functions/numeric/hurwitz_zeta.hpp"

namespace quorvane::inline functions::numeric {

double zeta_numerical(double s) noexcept {
  if (!std::isfinite(s)) return NAN;
  if (std::fabs(s - 1.0) < kFloatTolerance) return INFINITY;
  if (std::fabs(s) < kFloatTolerance) return -0.5;
  if (s > 0) return hurwitz_zeta(s, 1.0);
  constexpr double kPi = 3.141592653589793;
  // The recursion is one level deep: s = -1 calls zeta_numerical(2), which takes the s > 0 branch.
  return std::pow(2.0, s) * std::pow(kPi, s - 1.0) * std::sin(kPi * s / 2.0) * lanczos_gamma(1.0 - s) *
         zeta_numerical(1.0 - s);
}

}  // namespace quorvane::functions::numeric
