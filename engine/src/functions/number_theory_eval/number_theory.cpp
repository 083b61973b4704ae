#include <cmath>

#include <gmpxx.h>

#include "functions/evaluators.hpp"
#include "functions/number_theory_eval/primality.hpp"
#include "functions/numeric/float_checks.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

Expression isprime(const Expression& n) {
  if (!n.is_integer()) return unevaluated("isprime", n);
  const std::int64_t v = n.integer_value();
  return Expression::integer(v > 1 && numeric::is_prime_u64(static_cast<std::uint64_t>(v)) ? 1 : 0);
}

Expression modulo(const Expression& a, const Expression& b) {
  if (a.is_integer() && b.is_integer() && b.integer_value() != 0) {
    // The remainder by -1 is 0; this also keeps INT64_MIN % -1 from trapping.
    if (b.integer_value() == -1) return Expression::integer(0);
    return Expression::integer(a.integer_value() % b.integer_value());
  }
  if (a.is_float() && b.is_float() && std::fabs(b.float_value()) >= numeric::kFloatTolerance) {
    return Expression::floating(std::fmod(a.float_value(), b.float_value()));
  }
  return unevaluated("mod", a, b);
}

Expression lcm(const Expression& a, const Expression& b) {
  if (!a.is_integer() || !b.is_integer()) return unevaluated("lcm", a, b);
  // Exact: the lcm of two 64-bit values can need 127 bits (a BigInteger then).
  mpz_class result;
  const mpz_class x(a.integer_value()), y(b.integer_value());
  mpz_lcm(result.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  return Expression::big_integer(result);
}

}  // namespace quorvane::functions::evaluators
