/*
 * Simplifies gamma and factorial calls through the evaluators; a wrong number of arguments leaves
 * the call unevaluated.
 */
#include "simplify/strategies/special.hpp"

#include "functions/evaluators.hpp"

namespace quorvane::inline simplify {

Expression GammaSimplificationStrategy::simplify(std::span<const Expression> args) const {
  if (args.size() == 1 && args[0].is_integer()) {
    const std::int64_t n = args[0].integer_value();
    // Only small integers are expanded, using gamma(n) = (n - 1)!: 5 gives 4! = 24, while 11 stays
    // a call.
    if (n >= 1 && n <= 10) return evaluators::factorial(Expression::integer(n - 1));
  }
  return unevaluated_call("gamma", args);
}

Expression FactorialSimplificationStrategy::simplify(std::span<const Expression> args) const {
  if (args.size() == 1) return evaluators::factorial(args[0]);
  return unevaluated_call("factorial", args);
}

}  // namespace quorvane::simplify
