/*
 * Folds exp, abs and sqrt calls of one argument by the outermost form of that argument. No
 * strategy here simplifies the argument first, so a rule fires only if the form is already
 * visible. An argument that fits no rule, or another argument count, ends in unevaluated_call.
 */
#include "simplify/strategies/elementary.hpp"

#include <cmath>

#include <gmpxx.h>

namespace quorvane::inline simplify {

Expression ExpSimplificationStrategy::simplify(std::span<const Expression> args) const {
  if (args.size() == 1) {
    const Expression& a = args[0];
    if (a.is_integer(0)) return Expression::integer(1);
    if (a.is_function("ln") && a.function_args().size() == 1) return a.function_args()[0];
  }
  return unevaluated_call("exp", args);
}

Expression AbsSimplificationStrategy::simplify(std::span<const Expression> args) const {
  if (args.size() == 1) {
    const Expression& a = args[0];
    // GMP takes the magnitude, so the smallest 64-bit value does not overflow: -2^63 gives 2^63.
    if (a.is_integer()) return Expression::big_integer(abs(mpz_class(a.number().to_mpz())));
    if (a.is_float()) return Expression::floating(std::fabs(a.float_value()));
  }
  return unevaluated_call("abs", args);
}

Expression SqrtSimplificationStrategy::simplify(std::span<const Expression> args) const {
  if (args.size() == 1) {
    const Expression& a = args[0];
    if (a.is_pow() && a.exponent().is_integer(2)) return a.base();
    if (a.is_integer() && a.integer_value() >= 0) {
      // Exact integer root: every perfect square is found, however large.
      const mpz_class n = a.number().to_mpz();
      // sqrt on an mpz_class truncates, so the test before it is what keeps the root exact: 49
      // gives 7, while 50 stays sqrt(50).
      if (mpz_perfect_square_p(n.get_mpz_t()) != 0) return Expression::big_integer(sqrt(n));
    }
  }
  return unevaluated_call("sqrt", args);
}

}  // namespace quorvane::simplify
