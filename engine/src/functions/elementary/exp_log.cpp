/*
 * Evaluates the exponential and the two logarithms: exact Integers at a few Integer or constant
 * arguments, Floats for other Integers and Floats in the domain, and the unevaluated call for the
 * rest. Rationals and big integers stay calls.
 */
#include <cmath>

#include "functions/evaluators.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

Expression exp(const Expression& x) {
  // Must precede the general Integer test, which would give the Float 1.0 instead of the exact 1.
  if (x.is_integer(0)) return Expression::integer(1);
  if (x.is_integer()) return Expression::floating(std::exp(static_cast<double>(x.integer_value())));
  if (x.is_float()) return Expression::floating(std::exp(x.float_value()));
  return unevaluated("exp", x);
}

namespace {
// The logarithm of a positive Integer or Float by `f`; none for anything else.
template <class F>
bool positive_log(const Expression& x, F f, Expression& out) {
  if (x.is_integer() && x.integer_value() > 0) {
    out = Expression::floating(f(static_cast<double>(x.integer_value())));
    return true;
  }
  // NaN fails this comparison too, so it ends as a call like zero and negative values.
  if (x.is_float() && x.float_value() > 0) {
    out = Expression::floating(f(x.float_value()));
    return true;
  }
  return false;
}
}  // namespace

Expression ln(const Expression& x) {
  if (x.is_integer(1)) return Expression::integer(0);
  if (x.is_constant(MathConstant::E)) return Expression::integer(1);
  Expression value;
  if (positive_log(x, [](double v) { return std::log(v); }, value)) return value;
  return unevaluated("ln", x);
}

Expression log10(const Expression& x) {
  if (x.is_integer(1)) return Expression::integer(0);
  // Only 1 and 10 are exact; 100 goes through std::log10 and gives a Float.
  if (x.is_integer(10)) return Expression::integer(1);
  Expression value;
  if (positive_log(x, [](double v) { return std::log10(v); }, value)) return value;
  return unevaluated("log10", x);
}

}  // namespace quorvane::functions::evaluators
