/*
 * Decides what replaces a result whose Float has lost its value. The expression is read again with
 * a wide exponent; where that value fits a double that is not lost, it becomes the Float, and
 * otherwise the exact form with its calls stands. This is done for a finished evaluation, for a
 * computation passed in by the caller and for a single call.
 */
#include "simplify/made_values.hpp"

#include <cmath>

#include "simplify/lost_scale_value.hpp"
#include "simplify/lost_values.hpp"

namespace quorvane::inline simplify {

namespace {

bool lost_number(const Expression& n) {
  if (n.is_float()) return is_lost_float(n.float_value());
  // An exact number keeps its scale however small it is, so only zero counts.
  return n.number().is_exact_zero();
}

}  // namespace

bool holds_lost_number(const Expression& result) {
  if (result.is_number()) return lost_number(result);
  if (result.is_function("undefined")) return true;
  if (!result.is_mul() && !result.is_add()) return false;
  // Looks at the leading operand alone, and there only for infinity or NaN; a tiny finite Float
  // does not count.
  const Expression& first = result.operands().front();
  return first.is_float() && !std::isfinite(first.float_value());
}

bool lost_value(const Expression& e) {
  const std::optional<BigFloat> value = numeric_value(e);
  return value && !value->is_zero() && is_lost_float(value->to_double());
}

Expression settle_exact_form(const std::function<Expression()>& compute) {
  // The guard covers compute() alone. For exp(711) · exp(-708) the kept product is then read as
  // exp(3), about 20.09, and returned as a Float.
  Expression exact = [&] {
    ExactCallsKept kept;
    return compute();
  }();
  if (exact.is_number()) return exact;
  if (const std::optional<BigFloat> value = numeric_value(exact)) {
    const double d = value->to_double();
    if (!is_lost_float(d)) return Expression::floating(d);
  }
  return exact;
}

Expression decided_evaluation(const Expression& e, Expression result) {
  if (!may_hold_exact_call(e) || (!holds_lost_number(result) && !lost_value(result))) return result;
  if (const std::optional<BigFloat> value = numeric_value(e)) {
    const double d = value->to_double();
    if (!is_lost_float(d)) return Expression::floating(d);
    // A value that is truly zero has lost nothing, so the result stands. A nonzero lost value, or
    // none at all, goes on to the exact form.
    if (value->is_zero()) return result;
  }
  ExactCallsKept kept;
  return e.simplify();
}

// For ln(2.449 · 10^400) the argument overflows a double, but its logarithm, about 921.9, does
// not.
std::optional<Expression> kept_apart_call_value(std::string_view name, std::span<const Expression> args) {
  if (args.size() != 1 || !numbers_kept_apart(args[0])) return std::nullopt;
  const std::optional<BigFloat> a = numeric_value(args[0]);
  if (!a) return std::nullopt;
  const std::optional<BigFloat> value = function_value(name, *a);
  if (!value || is_lost_float(value->to_double())) return std::nullopt;
  return Expression::floating(value->to_double());
}

bool keeps_lost_call(std::span<const Expression> written_args, const Expression& value) {
  return value.is_float() && is_lost_float(value.float_value()) && exact_constant_arguments(written_args);
}

}  // namespace quorvane::simplify
