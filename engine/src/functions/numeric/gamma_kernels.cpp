#include "functions/numeric/gamma_kernels.hpp"

#include <cmath>

#include <gmpxx.h>

#include "core/number.hpp"
#include "functions/numeric/float_checks.hpp"
#include "functions/numeric/hurwitz_zeta.hpp"

namespace quorvane::inline functions::numeric {

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kLanczos[] = {
    0.9999999999998099,   676.5203681218851,     -1259.1392167224028,
    771.3234287776531,    -176.6150291621406,    12.507343278686905,
    -0.13857109526572012, 9.984369578019572e-6,  1.5056327351493116e-7,
};

// ln x - 1/(2x) - sum B_2k / (2k x^2k), accurate to double precision for x >= 10.
double digamma_asymptotic(double x) noexcept {
  const double d = 1.0 / x;
  const double f = d * d;
  const double series =
      f * (1.0 / 12 -
           f * (1.0 / 120 - f * (1.0 / 252 - f * (1.0 / 240 - f * (1.0 / 132 - f * (691.0 / 32760 - f / 12))))));
  return std::log(x) - d / 2 - series;
}

// The Lanczos series of z = x - 1 and its shifted point t = z + 7.5.
double lanczos_sum(double z) noexcept {
  double sum = kLanczos[0];
  for (int k = 1; k < 9; ++k) sum += kLanczos[k] / (z + k);
  return sum;
}

// ln Gamma(x) for x >= 1/2 by the same approximation.
double lanczos_log_gamma(double x) noexcept {
  const double z = x - 1.0;
  const double t = z + 7.0 + 0.5;
  return (z + 0.5) * std::log(t) - t + std::log(2.5066282746310002 * lanczos_sum(z));
}
}  // namespace

double lanczos_gamma(double x) noexcept {
  if (!std::isfinite(x)) return NAN;
  if (is_nonpositive_integer(x)) return INFINITY;
  if (x < 0.5) return kPi / (std::sin(kPi * x) * lanczos_gamma(1.0 - x));
  const double z = x - 1.0;
  const double t = z + 7.0 + 0.5;
  const double sum = lanczos_sum(z);
  const double power = std::pow(t, z + 0.5);
  if (std::isfinite(power)) return (power * 2.5066282746310002) * std::exp(-t) * sum;
  // Near the top of the f64 range t^(z + 1/2) alone overflows while Gamma(x)
  // does not: split the power and let exp(-t) scale it down in between.
  const double half = std::pow(t, (z + 0.5) / 2);
  return (half * 2.5066282746310002 * std::exp(-t) * sum) * half;
}

double beta_numerical(double a, double b) noexcept {
  if (!std::isfinite(a) || !std::isfinite(b)) return NAN;
  const double direct = lanczos_gamma(b) * lanczos_gamma(a) / lanczos_gamma(a + b);
  // Large arguments overflow the gammas though their quotient is finite:
  // there it is taken in logarithms.
  if (std::isfinite(direct) || a < 0.5 || b < 0.5) return direct;
  return std::exp(lanczos_log_gamma(a) + lanczos_log_gamma(b) - lanczos_log_gamma(a + b));
}

double digamma_numerical(double x) noexcept {
  if (!std::isfinite(x) || is_nonpositive_integer(x)) return NAN;
  // psi(x) = psi(1 - x) - pi cot(pi x): constant cost for any negative x. The
  // cotangent has period 1, and x - round(x) is exact, so no digits are lost
  // to pi * x.
  if (x < 0) return digamma_numerical(1.0 - x) - kPi / std::tan(kPi * (x - std::round(x)));
  double shift = 0.0;
  while (x < 10) {
    shift -= 1.0 / x;
    x += 1.0;
  }
  return digamma_asymptotic(x) + shift;
}

double polygamma_numerical(std::int32_t order, double x) noexcept {
  if (order == 0) return digamma_numerical(x);
  if (order < 0 || order > kMaxPolygammaOrder) return NAN;
  if (!std::isfinite(x) || is_nonpositive_integer(x) || x < kMinPolygammaArgument) return NAN;
  double factorial = 1.0;
  for (int k = 2; k <= order; ++k) factorial *= k;
  const double value = factorial * hurwitz_zeta(order + 1.0, x);
  return order % 2 == 1 ? value : -value;
}

double factorial_with_n(std::int64_t n) noexcept {
  if (n > kMaxFiniteFactorial) return INFINITY;
  if (n < 2) return 1.0;
  mpz_class product;
  mpz_fac_ui(product.get_mpz_t(), static_cast<unsigned long>(n));
  return Number::big_integer(std::move(product)).to_float();
}

}  // namespace quorvane::functions::numeric
