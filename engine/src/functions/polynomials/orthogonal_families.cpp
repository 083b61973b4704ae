/*
 * Steps five polynomial families through their three-term recurrences in doubles. The evaluator
 * starts from P_0 = 1 and the family's own P_1 and keeps just the last two members. Its loop
 * spells out the formulas instead of calling the coefficient function, so a change to a recurrence
 * belongs in both places.
 */
#include "functions/polynomials/orthogonal_families.hpp"

#include <cmath>

namespace quorvane::inline functions::orthogonal {

RecurrenceCoefficients orthogonal_recurrence_coefficients(OrthogonalFamily family, std::uint64_t n) noexcept {
  const double k = static_cast<double>(n);
  switch (family) {
    case OrthogonalFamily::Legendre: return {(2 * k + 1) / (k + 1), 0, k / (k + 1)};
    case OrthogonalFamily::Hermite: return {2, 0, 2 * k};
    case OrthogonalFamily::Laguerre: return {-1 / (k + 1), (2 * k + 1) / (k + 1), k / (k + 1)};
    // Step 0 has no earlier member, so c is 0; a is 1 there because T_1 = x, while later steps use
    // 2x.
    case OrthogonalFamily::ChebyshevFirst: return {n == 0 ? 1.0 : 2.0, 0, n == 0 ? 0.0 : 1.0};
    case OrthogonalFamily::ChebyshevSecond: return {2, 0, n == 0 ? 0.0 : 1.0};
  }
  return {0, 0, 0};
}

double evaluate_orthogonal(OrthogonalFamily family, std::uint64_t n, double x) noexcept {
  if (n > kMaxRecurrenceSteps) return NAN;
  if (n == 0) return 1.0;
  double previous = 1.0;
  double current = 0.0;
  switch (family) {
    case OrthogonalFamily::Legendre:
    case OrthogonalFamily::ChebyshevFirst: current = x; break;
    case OrthogonalFamily::Hermite:
    case OrthogonalFamily::ChebyshevSecond: current = 2 * x; break;
    case OrthogonalFamily::Laguerre: current = 1 - x; break;
  }
  // Step k builds P_(k+1): Legendre with n = 2 and x = 0.5 gives 1.5 * 0.5 * 0.5 - 0.5 * 1 =
  // -0.125.
  for (std::uint64_t k = 1; k < n; ++k) {
    const double kf = static_cast<double>(k);
    double next = 0.0;
    switch (family) {
      case OrthogonalFamily::Legendre: next = (2 * kf + 1) / (kf + 1) * x * current - kf / (kf + 1) * previous; break;
      case OrthogonalFamily::Hermite: next = 2 * x * current - 2 * kf * previous; break;
      case OrthogonalFamily::Laguerre:
        next = ((2 * kf + 1) / (kf + 1) - 1 / (kf + 1) * x) * current - kf / (kf + 1) * previous;
        break;
      // The two kinds share this step and differ only in the P_1 chosen above.
      case OrthogonalFamily::ChebyshevFirst:
      case OrthogonalFamily::ChebyshevSecond: next = 2 * x * current - previous; break;
    }
    previous = current;
    current = next;
  }
  return current;
}

}  // namespace quorvane::functions::orthogonal
