/*
 * Evaluates erf and erfc through the same order of cases: exact limits at the infinities, an exact
 * value at integer 0, a numeric result for other integers and floats, and an unevaluated call
 * otherwise.
 */
#include "functions/evaluators.hpp"
#include "functions/numeric/erf_kernel.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

Expression erf(const Expression& x) {
  if (x.is_constant(MathConstant::Infinity)) return Expression::integer(1);
  if (x.is_constant(MathConstant::NegativeInfinity)) return Expression::integer(-1);
  if (x.is_integer(0)) return Expression::integer(0);
  if (x.is_integer() || x.is_float()) return Expression::floating(numeric::erf_float(x.number().to_float()));
  return unevaluated("erf", x);
}

Expression erfc(const Expression& x) {
  // The exact cases follow erfc = 1 - erf, giving 1 - 1 = 0 here and 1 - (-1) = 2 at negative
  // infinity.
  if (x.is_constant(MathConstant::Infinity)) return Expression::integer(0);
  if (x.is_constant(MathConstant::NegativeInfinity)) return Expression::integer(2);
  if (x.is_integer(0)) return Expression::integer(1);
  if (x.is_integer() || x.is_float()) return Expression::floating(1.0 - numeric::erf_float(x.number().to_float()));
  return unevaluated("erfc", x);
}

}  // namespace quorvane::functions::evaluators
