#include "functions/numeric/hurwitz_zeta.hpp"

#include <algorithm>
#include <cmath>

namespace quorvane::inline functions::numeric {

namespace {
// B_2j / (2j)! for j = 1 .. 10.
constexpr double kBernoulliOverFactorial[] = {
    1.0 / 6 / 2,
    -1.0 / 30 / 24,
    1.0 / 42 / 720,
    -1.0 / 30 / 40320,
    5.0 / 66 / 3628800,
    -691.0 / 2730 / 479001600,
    7.0 / 6 / 87178291200.0,
    -3617.0 / 510 / 20922789888000.0,
    43867.0 / 798 / 6402373705728000.0,
    -174611.0 / 330 / 2432902008176640000.0,
};
}  // namespace

double hurwitz_zeta(double s, double a) noexcept {
  // Beyond b = a + N the Euler-Maclaurin terms shrink by (s + 2j)^2 / (2 pi b)^2
  // at least 40-fold; for large s the head dominates and a short tail is enough.
  const double threshold = 20.0 + std::min(std::fabs(s), 60.0);
  double sum = 0.0;
  double b = a;
  while (b < threshold) {
    sum += std::pow(b, -s);
    b += 1.0;
  }
  double tail = std::pow(b, 1.0 - s) / (s - 1.0) + 0.5 * std::pow(b, -s);
  // rising = s (s + 1) ... (s + 2j - 2); power = b^(-s - 2j + 1)
  double rising = s;
  double power = std::pow(b, -s - 1.0);
  const double inv_b2 = 1.0 / (b * b);
  for (int j = 1; j <= 10; ++j) {
    const double term = kBernoulliOverFactorial[j - 1] * rising * power;
    tail += term;
    if (std::fabs(term) < 1e-17 * std::fabs(sum + tail)) break;
    rising *= (s + 2.0 * j - 1.0) * (s + 2.0 * j);
    power *= inv_b2;
  }
  return sum + tail;
}

}  // namespace quorvane::functions::numeric
