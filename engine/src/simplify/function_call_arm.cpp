#include "simplify/function_call_arm.hpp"

#include <algorithm>
#include <array>

#include "core/evaluation/dispatch.hpp"
#include "simplify/lost_values.hpp"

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

}  // namespace

// A known function's value from the evaluation dispatch. The call keeps its
// own name and its simplified arguments when there is no value, when the
// value is itself a call (log(x) is not renamed log10(x)), when an exact
// circular call would only turn into a Float, and when the Float value of
// exact arguments is lost (simplify/lost_values.hpp): past the doubles or
// below the 1e-10 under which it would count as zero. The exact rules
// (x/x = 1, x - x = 0) then meet the call where the Float would poison the
// rest, and products that bring it back within the doubles fold it there.
// The Float of a call of an exact number is its correctly rounded value.
// While ExactCallsKept lives, every call of exact input stays a call.
std::optional<Expression> function_call_value(std::string_view name, const std::vector<Expression>& simplified_args) {
  if (exact_calls_kept() && exact_constant_arguments(simplified_args)) return std::nullopt;
  std::optional<Expression> value = evaluate_function_dispatch(name, simplified_args);
  if (value && value->is_float())
    if (std::optional<Expression> rounded = correctly_rounded_call(name, simplified_args)) value = std::move(rounded);
  const bool keep_call = !value || value->is_function() ||
                         (value->is_number() && keeps_exact_integer_call(name, simplified_args)) ||
                         is_lost_call_value(*value, simplified_args);
  if (keep_call) return std::nullopt;
  return value;
}

}  // namespace quorvane::simplify
