/*
 * Evaluates Bessel functions of both kinds, sending integer and float arguments to numeric kernels
 * and returning an unevaluated call for the rest.
 */
#include <cstdlib>

#include "functions/evaluators.hpp"
#include "functions/numeric/bessel_kernels.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
// Widened to 64 bits first, because the absolute value of the smallest order, -2147483648, does
// not fit in 32 bits.
bool order_allowed(std::int32_t order) { return std::llabs(static_cast<std::int64_t>(order)) <= numeric::kMaxBesselOrder; }
}  // namespace

Expression bessel_j(std::int32_t order, const Expression& x) {
  if (order_allowed(order)) {
    // At integer 0 the value is exact, 1 for order 0 and 0 for other orders, so no float is
    // produced.
    if (x.is_integer(0)) return Expression::integer(order == 0 ? 1 : 0);
    if (x.is_integer() || x.is_float()) return Expression::floating(numeric::bessel_j_float(order, x.number().to_float()));
  }
  return unevaluated("bessel_j", Expression::integer(order), x);
}

Expression bessel_y(std::int32_t order, const Expression& x) {
  // Y is singular at zero, so an integer 0 stays unevaluated.
  if (order_allowed(order) && ((x.is_integer() && x.integer_value() != 0) || x.is_float())) {
    return Expression::floating(numeric::bessel_y_float(order, x.number().to_float()));
  }
  return unevaluated("bessel_y", Expression::integer(order), x);
}

}  // namespace quorvane::functions::evaluators
