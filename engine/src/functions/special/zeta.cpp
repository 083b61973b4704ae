/*
 * Sorts a zeta argument by kind: an integer goes to a table of exact values, a Float near an
 * integer is rounded into that same table, other Floats go to the numeric kernel, and the rest
 * stays a call. A Float close to 2 therefore comes back as the exact pi^2/6, not as a Float.
 */
#include "functions/special/zeta.hpp"

#include <cmath>

#include "functions/evaluators.hpp"
#include "functions/numeric/float_checks.hpp"
#include "functions/numeric/zeta_kernel.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
// pi^n / d
Expression pi_power_over(std::int64_t n, std::int64_t d) {
  return Expression::mul({Expression::pow(Expression::pi(), Expression::integer(n)),
                          Expression::pow(Expression::integer(d), Expression::integer(-1))});
}
}  // namespace

Expression zeta_integer(std::int64_t n) {
  switch (n) {
    case 0: return Expression::rational(-1, 2);
    case 1: return unevaluated("zeta", Expression::integer(1));
    case 2: return pi_power_over(2, 6);
    case 4: return pi_power_over(4, 90);
    case 6: return pi_power_over(6, 945);
    case 8: return pi_power_over(8, 9450);
    case 10: return pi_power_over(10, 93555);
    case -1: return Expression::rational(-1, 12);
    case -3: return Expression::rational(1, 120);
    case -5: return Expression::rational(-1, 252);
    case -7: return Expression::rational(1, 240);
    default: break;
  }
  // Holds for negatives because -9 % 2 is -1, not 0, so -9 goes on to the kernel. The n < 0 test
  // keeps positive even integers such as 12 out.
  if (n < 0 && n % 2 == 0) return Expression::integer(0);
  return Expression::floating(numeric::zeta_numerical(static_cast<double>(n)));
}

Expression zeta(const Expression& s) {
  if (s.is_integer()) return zeta_integer(s.integer_value());
  if (s.is_float()) {
    const double v = s.float_value();
    // Rounding first sends 1.9999999999 to 2 where a plain cast would truncate to 1.
    if (numeric::near_integer(v)) return zeta_integer(numeric::saturating_to_int64(std::round(v)));
    return Expression::floating(numeric::zeta_numerical(v));
  }
  return unevaluated("zeta", s);
}

}  // namespace quorvane::functions::evaluators
