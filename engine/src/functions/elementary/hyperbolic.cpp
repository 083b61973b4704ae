/*
 * Evaluates sinh, cosh and tanh through one shared helper that takes the name, the exact value at
 * zero and the double function.
 */
#include <cmath>

#include "functions/evaluators.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
// Integer 0 gives `at_zero`; another Integer or a Float gives f of its value.
Expression hyperbolic(const char* name, const Expression& x, std::int64_t at_zero, double (*f)(double)) {
  // Tested before the general Integer case so that cosh(0) is the Integer 1, not a Float; a Float
  // 0.0 still gives a Float.
  if (x.is_integer(0)) return Expression::integer(at_zero);
  if (x.is_integer()) return Expression::floating(f(static_cast<double>(x.integer_value())));
  if (x.is_float()) return Expression::floating(f(x.float_value()));
  return unevaluated(name, x);
}
}  // namespace

// A lambda without captures converts to the plain function pointer and settles which std::sinh
// overload is meant.
Expression sinh(const Expression& x) { return hyperbolic("sinh", x, 0, [](double v) { return std::sinh(v); }); }
Expression cosh(const Expression& x) { return hyperbolic("cosh", x, 1, [](double v) { return std::cosh(v); }); }
Expression tanh(const Expression& x) { return hyperbolic("tanh", x, 0, [](double v) { return std::tanh(v); }); }

}  // namespace quorvane::functions::evaluators
