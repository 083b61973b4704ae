#include "calculus/integrals/definite.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/strategy.hpp"
#include "calculus/residues/residues.hpp"
#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane {
namespace {

std::optional<double> real_value(const Expression& e) {
  auto r = eval_numeric(e);
  if (!r.ok() || !r.value().is_number()) return std::nullopt;
  const double v = r.value().number().to_float();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// True when every pole of e in x is known and none is real within [lo, hi].
bool free_of_poles(const Expression& e, const Symbol& x, double lo, double hi) {
  auto poles = find_poles_complete(e, x);
  if (!poles) return false;
  for (const Expression& p : *poles) {
    auto r = eval_numeric(p);
    if (!r.ok()) return false;
    if (!r.value().is_number()) {
      // A complex pole off the real line is harmless; anything else is not.
      if (r.value().is(ExprKind::Complex)) continue;
      return false;
    }
    const double v = r.value().number().to_float();
    if (!std::isfinite(v) || (v >= lo && v <= hi)) return false;
  }
  return true;
}

bool is_finite_value(const Expression& e) {
  if (integrals::contains_calculus(e)) return false;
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
  if (integrals::contains_calculus(antiderivative)) return unevaluated;
  const auto a = real_value(lower);
  const auto b = real_value(upper);
  if (!a || !b || !free_of_poles(e, x, std::min(*a, *b), std::max(*a, *b))) return unevaluated;
  VariableMap at_upper{{std::string(x.name()), upper}};
  VariableMap at_lower{{std::string(x.name()), lower}};
  const Expression fb = substitute(antiderivative, at_upper);
  const Expression fa = substitute(antiderivative, at_lower);
  Expression value = simplify_addition(std::vector{fb, simplify_multiplication(std::vector{Expression::integer(-1), fa})});
  if (!is_finite_value(value)) return unevaluated;
  return value;
}

}  // namespace quorvane
