#include "simplify/function_call_arm.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/evaluation/dispatch.hpp"
#include "core/tree_walk.hpp"

namespace quorvane::inline simplify {

namespace {

// Circular and inverse functions whose value at a nonzero Integer or
// BigInteger is kept as the exact call rather than replaced by a Float:
// sin(1) stays sin(1).
bool keeps_exact_integer_call(std::string_view name, const std::vector<Expression>& args) {
  static constexpr std::array<std::string_view, 12> kNames = {"sin",  "cos",  "tan",   "cot",   "sec",   "csc",
                                                              "asin", "acos", "atan",  "asinh", "acosh", "atanh"};
  return args.size() == 1 && (args[0].is_big_integer() || (args[0].is_integer() && !args[0].is_integer(0))) &&
         std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// No Float anywhere in the arguments.
bool exact_arguments(const std::vector<Expression>& args) {
  return std::none_of(args.begin(), args.end(), [](const Expression& arg) {
    return !walk_tree(arg, [](const Expression* e, std::vector<const Expression*>& stack) {
      if (e->is_float()) return false;
      push_arithmetic_children(*e, stack);
      return true;
    });
  });
}

// A Float value of a call of exact arguments that the doubles could not
// hold: it overflowed to an infinity or underflowed to zero or a
// subnormal. No exact argument gives a Float zero as its true value (the
// evaluators give an exact zero there), so such a Float stands for a value
// that is lost, and the call stands in its place exactly: the exact rules
// (x/x = 1, x - x = 0) then meet it where the Float would poison the rest.
bool lost_to_doubles(const Expression& value, const std::vector<Expression>& args) {
  if (!value.is_float()) return false;
  const double v = value.float_value();
  if (std::isfinite(v) && std::fabs(v) >= std::numeric_limits<double>::min()) return false;
  return exact_arguments(args);
}

}  // namespace

// A known function's value from the evaluation dispatch. The call keeps its
// own name and its simplified arguments when there is no value, when the
// value is itself a call (log(x) is not renamed log10(x)), when an exact
// circular call would only turn into a Float, and when the Float value of
// exact arguments lies beyond the doubles.
std::optional<Expression> function_call_value(std::string_view name, const std::vector<Expression>& simplified_args) {
  std::optional<Expression> value = evaluate_function_dispatch(name, simplified_args);
  const bool keep_call = !value || value->is_function() ||
                         (value->is_number() && keeps_exact_integer_call(name, simplified_args)) ||
                         lost_to_doubles(*value, simplified_args);
  if (keep_call) return std::nullopt;
  return value;
}

Expression simplify_function_call(std::string_view name, std::vector<Expression> simplified_args) {
  if (std::optional<Expression> value = function_call_value(name, simplified_args)) return std::move(*value);
  return Expression::function(name, std::move(simplified_args));
}

}  // namespace quorvane::simplify
