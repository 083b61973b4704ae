#include "simplify/function_simplification.hpp"

#include <vector>

#include "simplify/function_call_arm.hpp"
#include "simplify/identical_trees.hpp"
#include "simplify/lost_values.hpp"
#include "simplify/made_values.hpp"
#include "simplify/simplify_dispatch.hpp"

namespace quorvane::inline simplify {

namespace {

// The argument x of exp(ln x) or ln(exp x). "log" is the base-10
// logarithm, so exp(log x) and log(exp x) are not such pairs.
const Expression* inverse_pair_argument(std::string_view name, const std::vector<Expression>& args) {
  if (args.size() != 1 || !args[0].is_function() || args[0].function_args().size() != 1) return nullptr;
  const std::string& inner = args[0].function_name();
  const bool exp_of_log = name == "exp" && inner == "ln";
  const bool log_of_exp = name == "ln" && inner == "exp";
  return exp_of_log || log_of_exp ? &args[0].function_args()[0] : nullptr;
}

std::vector<Expression> simplified_arguments(std::span<const Expression> args) {
  std::vector<Expression> simplified;
  simplified.reserve(args.size());
  for (const Expression& a : args) simplified.push_back(simplify_in_scope(a));
  return simplified;
}

// A call of exact input whose simplified arguments hold Floats made from
// it and whose Float is lost (exp of exp(7) is ∞): the call stays, its
// arguments exact (simplify/lost_values.hpp).
std::optional<Expression> kept_lost_call(std::string_view name, std::span<const Expression> args,
                                         const std::optional<Expression>& value) {
  if (!value || !keeps_lost_call(args, *value)) return std::nullopt;
  ExactCallsKept kept;
  return Expression::function(name, simplified_arguments(args));
}

}  // namespace

Expression simplify_function(std::string_view name, std::span<const Expression> args) {
  if (args.empty()) return Expression::function(name, {});
  std::vector<Expression> simplified = simplified_arguments(args);
  if (const Expression* inner = inverse_pair_argument(name, simplified)) return *inner;
  std::optional<Expression> value = function_call_value(name, simplified);
  if (std::optional<Expression> kept = kept_lost_call(name, args, value)) return std::move(*kept);
  if (value) return std::move(*value);
  return Expression::function(name, std::move(simplified));
}

Expression simplify_call(const Expression& call) {
  const std::string_view name = call.function_name();
  const std::span<const Expression> args = call.function_args();
  if (args.empty()) return call;
  std::vector<Expression> simplified = simplified_arguments(args);
  if (const Expression* inner = inverse_pair_argument(name, simplified)) return *inner;
  std::optional<Expression> value = function_call_value(name, simplified);
  if (std::optional<Expression> kept = kept_lost_call(name, args, value)) return std::move(*kept);
  if (value) return std::move(*value);
  for (std::size_t k = 0; k < args.size(); ++k)
    if (!identical_trees(simplified[k], args[k])) return Expression::function(name, std::move(simplified));
  return call;
}

}  // namespace quorvane::simplify
