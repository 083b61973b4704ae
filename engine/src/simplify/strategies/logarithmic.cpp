/*
 * Rewrites ln and log calls by the outermost form of their argument. A rule that takes an argument
 * apart wraps the pieces in plain log or ln calls and does not run the strategies on them again.
 * What matches no rule stays a call.
 */
#include "simplify/strategies/logarithmic.hpp"

#include <vector>

#include "core/gcd.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline simplify {

namespace {

// e·log_function(b) for a power b^e.
Expression exponent_brought_out(std::string_view log_function, const Expression& power) {
  return Expression::mul({power.exponent(), Expression::function(log_function, {power.base()})});
}

// A sum of logarithms does not keep the order of the factors, so one noncommuting factor is enough
// to rule out the split.
bool all_factors_commute(const Expression& product) {
  for (const Expression& f : product.operands())
    if (!f.is_commutative()) return false;
  return true;
}

Expression log_of_one_argument(const Expression& a) {
  if (a.is_mul() && all_factors_commute(a)) {
    std::vector<Expression> logs;
    logs.reserve(a.operands().size());
    for (const Expression& f : a.operands()) logs.push_back(Expression::function("log", {f}));
    // A product without operands is 1, so its logarithm is 0.
    if (logs.empty()) return Expression::integer(0);
    return Expression::add(std::move(logs));
  }
  if (a.is_pow()) return exponent_brought_out("log", a);
  // Integers are not searched for powers of ten: 10 gives 1, but the Integer 100 falls through to
  // log(100).
  if (a.is_integer(10)) return Expression::integer(1);
  if (a.is_integer(1)) return Expression::integer(0);
  return Expression::function("log", {a});
}

}  // namespace

Expression NaturalLogSimplificationStrategy::simplify(std::span<const Expression> args) const {
  if (args.size() == 1) {
    const Expression& a = args[0];
    if (a.is_pow()) return exponent_brought_out("ln", a);
    if (a.is_function("exp") && a.function_args().size() == 1) return a.function_args()[0];
    if (a.is_integer(1)) return Expression::integer(0);
  }
  return unevaluated_call("ln", args);
}

Expression LogarithmSimplificationStrategy::simplify(std::span<const Expression> args) const {
  if (args.size() == 1) return log_of_one_argument(args[0]);
  // The second argument is the base. Only equality and a first argument of one are tested, so
  // log(8, 2) stays a call.
  if (args.size() == 2) {
    if (args[0] == args[1]) return Expression::integer(1);
    if (is_one(args[0])) return Expression::integer(0);
  }
  return unevaluated_call("log", args);
}

}  // namespace quorvane::simplify
