/*
 * Folds sin, cos and tan at zero and leaves other calls as they are. The three strategies share
 * value_at_zero and differ only in the name and the value they pass.
 */
#include "simplify/strategies/trigonometric.hpp"

#include "core/gcd.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline simplify {

namespace {

// `function`(0) = value; everything else stays a call.
Expression value_at_zero(std::string_view function, std::span<const Expression> args, std::int64_t value) {
  // The result is an Integer whichever form of zero is_zero accepts.
  if (args.size() == 1 && is_zero(args[0])) return Expression::integer(value);
  return unevaluated_call(function, args);
}

}  // namespace

Expression SinSimplificationStrategy::simplify(std::span<const Expression> args) const {
  return value_at_zero("sin", args, 0);
}

Expression CosSimplificationStrategy::simplify(std::span<const Expression> args) const {
  return value_at_zero("cos", args, 1);
}

Expression TanSimplificationStrategy::simplify(std::span<const Expression> args) const {
  return value_at_zero("tan", args, 0);
}

// The call carries the held name, so that must match the name the strategy is registered under.
Expression GenericTrigSimplificationStrategy::simplify(std::span<const Expression> args) const {
  return unevaluated_call(function_name_, args);
}

}  // namespace quorvane::simplify
