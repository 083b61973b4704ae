/*
 * Stands in for the core's zero, one and gcd queries and is compiled only when the core headers
 * for them are absent. Both tests share simplified_test, and gcd relies on the zero test before it
 * turns to Integers.
 */
#include "simplify/rewrite/zero_one.hpp"

#if !QUORVANE_CORE_ZERO_ONE

#include <cmath>

#include <gmpxx.h>

namespace quorvane::rewrite_support {

namespace {

bool number_is_zero(const Expression& n) {
  switch (n.number_kind()) {
    case NumberKind::Integer: return n.integer_value() == 0;
    case NumberKind::Float: return std::fabs(n.float_value()) < 1e-10;
    case NumberKind::BigInteger: return n.big_integer_value() == 0;
    case NumberKind::Rational: return n.rational_value() == 0;
  }
  return false;
}

bool number_is_one(const Expression& n) {
  if (n.is_float()) return std::fabs(n.float_value() - 1.0) < 1e-10;
  return n.number().is_one();
}

template <class Test>
bool simplified_test(const Expression& e, Test test) {
  if (e.is_number()) return test(e);
  const Expression s = e.simplify();
  // An expression that does not simplify to a number answers false, so a plain symbol is neither
  // zero nor one.
  return s.is_number() && test(s);
}

}  // namespace

bool is_zero(const Expression& e) { return simplified_test(e, number_is_zero); }
bool is_one(const Expression& e) { return simplified_test(e, number_is_one); }

Expression gcd(const Expression& a, const Expression& b) {
  // Equal operands return before any simplification, sign included: −4 and −4 give −4, while −4
  // and 6 give 2.
  if (a == b) return a;
  if (is_zero(a)) return b;
  if (is_zero(b)) return a;
  if (a.is_integer() && b.is_integer()) {
    mpz_class g;
    mpz_class x(a.number().to_mpz()), y(b.number().to_mpz());
    mpz_gcd(g.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    return Expression::big_integer(g);
  }
  return Expression::integer(1);
}

}  // namespace quorvane::rewrite_support

#endif
