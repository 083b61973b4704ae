/*
 * Evaluates gamma and beta. Positive integers go through exact_factorial, floats close to a
 * half-integer become exact multiples of sqrt(pi), and other floats use the Lanczos kernel. beta
 * is numeric when a float is involved and otherwise is built from gamma.
 */
#include <cmath>

#include <gmpxx.h>

#include "functions/evaluators.hpp"
#include "functions/numeric/float_checks.hpp"
#include "functions/numeric/gamma_kernels.hpp"
#include "functions/special/factorial.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
// Gamma(k + 1/2) = (1 * 3 * ... * (2k - 1)) sqrt(pi) / 2^k.
Expression half_integer_gamma(std::int64_t k) {
  Expression root_pi = Expression::function("sqrt", {Expression::pi()});
  if (k == 0) return root_pi;
  // For k = 2 the product is 1 * 3 = 3, so Gamma(2.5) becomes 3 sqrt(pi) / 2^2.
  mpz_class odd_product = 1;
  for (std::int64_t j = 1; j <= k; ++j) odd_product *= 2 * j - 1;
  return Expression::div(Expression::mul({Expression::big_integer(odd_product), root_pi}),
                         Expression::pow(Expression::integer(2), Expression::integer(k)));
}
}  // namespace

Expression gamma(const Expression& x) {
  if (x.is_integer() && x.integer_value() >= 1) {
    // Gamma(n) = (n - 1)!, so the step limit applies to n - 1 and 10001 is the largest integer
    // evaluated.
    if (auto value = exact_factorial(x.integer_value() - 1)) return *value;
    return unevaluated("gamma", x);
  }
  if (x.is_float()) {
    const double v = x.float_value();
    // Doubling lets whole numbers through as well as half-integers; the distance test below tells
    // them apart. For 2.5, k is 2 and the distance 0, while for 3.0, k is 3 and the distance 0.5.
    if (v >= 0 && numeric::near_integer(2 * v)) {
      const double k = std::round(v - 0.5);
      if (k >= 0 && k <= kMaxExactSteps && std::fabs(v - (k + 0.5)) < numeric::kFloatTolerance) {
        return half_integer_gamma(static_cast<std::int64_t>(k));
      }
    }
    return Expression::floating(numeric::lanczos_gamma(v));
  }
  return unevaluated("gamma", x);
}

Expression beta(const Expression& a, const Expression& b) {
  const auto integer_or_float = [](const Expression& e) { return e.is_integer() || e.is_float(); };
  // Two integers skip this branch, which needs at least one float, and use Gamma(a) Gamma(b) /
  // Gamma(a + b) below; B(2, 3) is 1 * 2 / 24 = 1/12.
  if (integer_or_float(a) && integer_or_float(b) && (a.is_float() || b.is_float())) {
    return Expression::floating(numeric::beta_numerical(a.number().to_float(), b.number().to_float()));
  }
  return Expression::mul({gamma(a), gamma(b), Expression::pow(gamma(Expression::add(a, b)), Expression::integer(-1))});
}

}  // namespace quorvane::functions::evaluators
