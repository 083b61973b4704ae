#include "simplify/function_simplification.hpp"

#include <vector>

#include "simplify/function_call_arm.hpp"
#include "simplify/identical_trees.hpp"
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

}  // namespace

Expression simplify_function(std::string_view name, std::span<const Expression> args) {
  if (args.empty()) return Expression::function(name, {});
  std::vector<Expression> simplified = simplified_arguments(args);
  if (const Expression* inner = inverse_pair_argument(name, simplified)) return *inner;
  return simplify_function_call(name, std::move(simplified));
}

Expression simplify_call(const Expression& call) {
  const std::string_view name = call.function_name();
  const std::span<const Expression> args = call.function_args();
  if (args.empty()) return call;
  std::vector<Expression> simplified = simplified_arguments(args);
  if (const Expression* inner = inverse_pair_argument(name, simplified)) return *inner;
  if (std::optional<Expression> value = function_call_value(name, simplified)) return std::move(*value);
  for (std::size_t k = 0; k < args.size(); ++k)
    if (!identical_trees(simplified[k], args[k])) return Expression::function(name, std::move(simplified));
  return call;
}

}  // namespace quorvane::simplify
