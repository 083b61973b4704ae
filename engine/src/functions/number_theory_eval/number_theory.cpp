#include <cmath>

#include <gmpxx.h>

#include "core/whole_numbers.hpp"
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
  // Exact: the lcm of two 64-bit values can need 127 bits (a BigInteger then).
  if (auto l = whole_number_lcm(a, b)) return std::move(*l);
  return unevaluated("lcm", a, b);
}

}  // namespace quorvane::functions::evaluators
