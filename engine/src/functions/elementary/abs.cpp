/*
 * Gives the absolute value of a number in the number's own kind, widening only where a 64-bit
 * result would overflow, and leaves a non-number as an unevaluated call.
 */
#include <cmath>

#include <gmpxx.h>

#include "functions/evaluators.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

Expression abs(const Expression& x) {
  if (!x.is_number()) return unevaluated("abs", x);
  switch (x.number_kind()) {
    case NumberKind::Integer:
      // Negating INT64_MIN overflows, as 2^63 exceeds the int64 maximum, so it is widened to
      // mpz_class before the sign changes.
      if (x.integer_value() == INT64_MIN) return Expression::number(Number::big_integer(-mpz_class(x.integer_value())));
      return Expression::integer(x.integer_value() < 0 ? -x.integer_value() : x.integer_value());
    case NumberKind::Float:
      return Expression::floating(std::fabs(x.float_value()));
    case NumberKind::BigInteger:
      return Expression::big_integer(::abs(x.big_integer_value()));
    case NumberKind::Rational:
      return Expression::big_rational(::abs(x.rational_value()));
  }
  return unevaluated("abs", x);
}

}  // namespace quorvane::functions::evaluators
