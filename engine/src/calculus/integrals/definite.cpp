/*
 * Evaluates F(upper) − F(lower) once a chain of checks has passed, and returns the unevaluated
 * integral as soon as one fails. The antiderivative comes first, then numeric bounds, then the
 * continuity proofs, and the value itself is checked last.
 */
#include "calculus/integrals/definite.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calculus/integrals/continuity.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/strategy.hpp"
#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

std::optional<double> real_value(const Expression& e) {
  auto r = eval_numeric(e);
  if (!r.ok() || !r.value().is_number()) return std::nullopt;
  const double v = r.value().number().to_float();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// A value that cannot be evaluated numerically is accepted; one that evaluates to a constant
// instead of a number is refused.
bool is_finite_value(const Expression& e) {
  if (!integrals::is_complete(e)) return false;
  auto r = eval_numeric(e);
  if (!r.ok()) return true;  // symbolic bounds or parameters: nothing to check
  const Expression& v = r.value();
  if (v.is_number()) return std::isfinite(v.number().to_float());
  return !v.is_constant();
}

}  // namespace

Expression definite_integrate(const Expression& e, const Symbol& x, const Expression& lower, const Expression& upper) {
  const Expression unevaluated = Expression::definite_integral(e, x, lower, upper);
  const Expression antiderivative = integrate_with_strategy(e, x, 0);
  if (!integrals::is_complete(antiderivative)) return unevaluated;
  const auto a = real_value(lower);
  const auto b = real_value(upper);
  if (!a || !b) return unevaluated;
  // The fundamental theorem needs the integrand and its antiderivative
  // continuous on the whole interval: no pole and no branch point inside.
  const double lo = std::min(*a, *b), hi = std::max(*a, *b);
  if (!integrals::continuous_on(e, x, lo, hi) || !integrals::continuous_on(antiderivative, x, lo, hi)) return unevaluated;
  // The original bounds are substituted, not the doubles a and b, which keeps an exact bound such
  // as 1/3 exact.
  VariableMap at_upper{{std::string(x.name()), upper}};
  VariableMap at_lower{{std::string(x.name()), lower}};
  const Expression fb = substitute(antiderivative, at_upper);
  const Expression fa = substitute(antiderivative, at_lower);
  Expression value = simplify_addition(std::vector{fb, simplify_multiplication(std::vector{Expression::integer(-1), fa})});
  if (!is_finite_value(value)) return unevaluated;
  return value;
}

}  // namespace quorvane::calculus
