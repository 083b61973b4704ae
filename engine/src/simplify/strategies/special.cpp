#include "simplify/strategies/special.hpp"

#include <gmpxx.h>

namespace quorvane {

namespace {

// n! for 0 <= n <= kMaxFactorialArgument: Integer while it fits, else
// BigInteger; every other argument gives the call factorial(x).
Expression factorial_of(const Expression& x) {
  if (!x.is_integer() || x.integer_value() < 0 || x.integer_value() > kMaxFactorialArgument)
    return Expression::function("factorial", {x});
  mpz_class result;
  mpz_fac_ui(result.get_mpz_t(), static_cast<unsigned long>(x.integer_value()));
  return Expression::big_integer(result);
}

}  // namespace

Expression GammaSimplificationStrategy::simplify(std::span<const Expression> args) const {
  if (args.size() == 1 && args[0].is_integer()) {
    const std::int64_t n = args[0].integer_value();
    if (n >= 1 && n <= 10) return factorial_of(Expression::integer(n - 1));
  }
  return unevaluated_call("gamma", args);
}

Expression FactorialSimplificationStrategy::simplify(std::span<const Expression> args) const {
  if (args.size() == 1) return factorial_of(args[0]);
  return unevaluated_call("factorial", args);
}

}  // namespace quorvane
