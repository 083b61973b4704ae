#include <cmath>

#include <gmpxx.h>

#include "core/gmp_from_double.hpp"
#include "functions/evaluators.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
enum class Direction { Down, Up, HalfAwayFromZero };

// An exact integer as Integer when it fits 64 bits, else BigInteger.
Expression exact(const mpz_class& value) { return Expression::big_integer(value); }

mpz_class round_rational(const mpq_class& q, Direction direction) {
  mpz_class result;
  switch (direction) {
    case Direction::Down:
      mpz_fdiv_q(result.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
      break;
    case Direction::Up:
      mpz_cdiv_q(result.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
      break;
    case Direction::HalfAwayFromZero: {
      // trunc((2|p| + q) / (2q)) carries the sign of p.
      mpz_class num = abs(q.get_num()) * 2 + q.get_den();
      mpz_class den = q.get_den() * 2;
      mpz_tdiv_q(result.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
      if (sgn(q.get_num()) < 0) result = -result;
      break;
    }
  }
  return result;
}

// Integers and big integers are their own value; a Rational and a finite
// Float are rounded exactly; NaN, the infinities and non-numbers stay calls.
Expression rounded(const char* name, const Expression& x, Direction direction) {
  if (x.is_integer() || x.is_big_integer()) return x;
  if (x.is_rational()) return exact(round_rational(x.rational_value(), direction));
  if (x.is_float()) {
    const double v = x.float_value();
    const double r = direction == Direction::Down ? std::floor(v) : direction == Direction::Up ? std::ceil(v) : std::round(v);
    if (const std::optional<mpz_class> whole = mpz_from_double(r)) return exact(*whole);
  }
  return unevaluated(name, x);
}
}  // namespace

Expression floor(const Expression& x) { return rounded("floor", x, Direction::Down); }
Expression ceil(const Expression& x) { return rounded("ceil", x, Direction::Up); }
Expression round(const Expression& x) { return rounded("round", x, Direction::HalfAwayFromZero); }

Expression sign(const Expression& x) {
  if (!x.is_number()) return unevaluated("sign", x);
  return Expression::integer(x.number().sign());
}

}  // namespace quorvane::functions::evaluators
