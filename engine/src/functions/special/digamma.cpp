/*
 * Evaluates digamma and polygamma, exactly for certain integers and through numeric kernels for
 * floats. For a positive integer n, digamma is the harmonic number of n - 1 minus Euler's
 * constant, and polygamma hands order 0 to it. Other input comes back as an unevaluated call.
 */
#include <gmpxx.h>

#include "functions/evaluators.hpp"
#include "functions/numeric/gamma_kernels.hpp"
#include "functions/special/factorial.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
// 1 + 1/2 + ... + 1/m, reduced once at the end.
mpq_class harmonic_number(std::int64_t m) {
  // After step k, numerator/denominator equals the sum so far and denominator is k!. For m = 3 the
  // pairs are 1/1, 3/2 and 11/6.
  mpz_class numerator = 0, denominator = 1;
  for (std::int64_t k = 1; k <= m; ++k) {
    // Must run before the denominator changes, since it adds the previous denominator.
    numerator = numerator * k + denominator;
    denominator *= k;
  }
  mpq_class h(numerator, denominator);
  // For m = 4 this reduces 50/24 to 25/12; the test for denominator 1 in digamma relies on the
  // reduced form.
  h.canonicalize();
  return h;
}
}  // namespace

Expression digamma(const Expression& x) {
  // Testing >= 1 first keeps the subtraction from overflowing, and the step limit bounds the
  // harmonic loop.
  if (x.is_integer() && x.integer_value() >= 1 && x.integer_value() - 1 <= kMaxExactSteps) {
    Expression minus_gamma = Expression::mul({Expression::integer(-1), Expression::constant(MathConstant::EulerGamma)});
    if (x.integer_value() == 1) return minus_gamma;
    const mpq_class h = harmonic_number(x.integer_value() - 1);
    Expression sum = h.get_den() == 1 ? Expression::big_integer(h.get_num()) : Expression::big_rational(h);
    return Expression::add(minus_gamma, sum);
  }
  if (x.is_float()) return Expression::floating(numeric::digamma_numerical(x.float_value()));
  return unevaluated("digamma", x);
}

Expression polygamma(std::int32_t order, const Expression& x) {
  if (order == 0) return digamma(x);
  // The exact value here is pi^2/6, written as pi^2 times 6^-1.
  if (order == 1 && x.is_integer(1)) {
    return Expression::mul({Expression::pow(Expression::pi(), Expression::integer(2)),
                            Expression::pow(Expression::integer(6), Expression::integer(-1))});
  }
  const bool refused = order > numeric::kMaxPolygammaOrder ||
                       (x.is_float() && x.float_value() < numeric::kMinPolygammaArgument);
  if (x.is_float() && !refused) return Expression::floating(numeric::polygamma_numerical(order, x.float_value()));
  return unevaluated("polygamma", Expression::integer(order), x);
}

}  // namespace quorvane::functions::evaluators
