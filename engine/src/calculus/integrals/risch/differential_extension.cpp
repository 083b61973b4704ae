/*
 * Describes an integrand as a list of extension levels: a base, then an exponential and a
 * logarithmic level where their shapes are found. A level keeps the argument u together with the
 * derivative of the new function, worked out through bounded_derivative. The structural derivative
 * behind derivative_of is separate: it rebuilds with the canonical constructors and calls neither
 * the general differentiator nor simplify.
 */
#include "calculus/integrals/risch/differential_extension.hpp"

#include "calculus/derivatives/derivative.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/risch/helpers.hpp"
#include "core/deep_walk.hpp"

namespace quorvane::inline calculus::risch::differential_extension {
namespace {

using integrals::call;
using integrals::depends_on;
using integrals::power;
using integrals::product;
using integrals::sum;

std::optional<DifferentialExtension> logarithmic_level(const Expression& integrand, const Symbol& x) {
  if (integrand.is_function() && integrand.function_args().size() == 1 &&
      (integrand.function_name() == "ln" || integrand.function_name() == "log")) {
    const Expression& u = integrand.function_args()[0];
    if (!depends_on(u, x)) return std::nullopt;
    // ln has derivative u'/u, while log is read as base 10 and gets u'/(u·ln 10). ln(x^2 + 1) is
    // stored with 2x/(x^2 + 1).
    Expression over = integrand.function_name() == "ln" ? u : product({u, call("ln", Expression::integer(10))});
    return DifferentialExtension{DifferentialExtension::Logarithmic{u, Expression::div(bounded_derivative(u, x), over)}};
  }
  if (!integrand.is_pow() && !integrand.is_mul()) return std::nullopt;
  // A reciprocal 1/d with x in d also counts as logarithmic: d becomes the argument and d'/d the
  // derivative.
  auto q = helpers::extract_division(integrand);
  if (!q || !q->first.is_number() || !q->first.number().is_one() || !depends_on(q->second, x)) return std::nullopt;
  const Expression& d = q->second;
  return DifferentialExtension{DifferentialExtension::Logarithmic{d, Expression::div(bounded_derivative(d, x), d)}};
}

Expression reduced(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Symbol: return Expression::integer(e.is_symbol(x) ? 1 : 0);
    case ExprKind::Add: {
      std::vector<Expression> parts;
      for (const Expression& t : e.operands()) parts.push_back(reduced(t, x));
      return sum(std::move(parts));
    }
    case ExprKind::Mul: {
      if (e.operands().size() != 2) return Expression::integer(0);
      const Expression& f = e.operands()[0];
      const Expression& g = e.operands()[1];
      return sum({product({reduced(f, x), g}), product({f, reduced(g, x)})});
    }
    case ExprKind::Pow: {
      const Expression& n = e.exponent();
      if (depends_on(n, x)) return Expression::integer(0);
      // Power rule with the chain factor, valid because n is free of x here: x^3 gives 3·x^2·1.
      return product({n, power(e.base(), sum({n, Expression::integer(-1)})), reduced(e.base(), x)});
    }
    default: return Expression::integer(0);
  }
}

}  // namespace

Expression bounded_derivative(const Expression& e, const Symbol& x) {
  // Past the depth limit the derivative stays an unevaluated node, so callers must accept a result
  // that still contains a derivative.
  if (e.depth() > kMaxDifferentiatedDepth) return Expression::derivative(e, x, 1);
  return derivative(e, x).simplify();
}

std::vector<DifferentialExtension> build_extension_tower(const Expression& integrand, const Symbol& x) {
  // The base is always first, and an exponential level precedes a logarithmic one when both are
  // found.
  std::vector<DifferentialExtension> tower{DifferentialExtension{DifferentialExtension::Base{}}};
  if (auto level = detect_exponential_extension(integrand, x)) tower.push_back(std::move(*level));
  if (auto level = logarithmic_level(integrand, x)) tower.push_back(std::move(*level));
  return tower;
}

std::optional<DifferentialExtension> detect_exponential_extension(const Expression& e, const Symbol& x) {
  if (e.is_function() && e.function_name() == "exp" && e.function_args().size() == 1) {
    const Expression& u = e.function_args()[0];
    if (!depends_on(u, x)) return std::nullopt;
    // For x·exp(x^2) the product search below reaches this line with u = x^2 and stores
    // 2x·exp(x^2) as the derivative. The first matching factor wins, and later exponentials in the
    // product add no level.
    return DifferentialExtension{DifferentialExtension::Exponential{u, product({bounded_derivative(u, x), call("exp", u)})}};
  }
  if (e.is_mul()) {
    for (const Expression& f : e.operands())
      if (auto level = detect_exponential_extension(f, x)) return level;
  }
  return std::nullopt;
}

Expression derivative_of(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return reduced(e, x); });
}

}  // namespace quorvane::calculus::risch::differential_extension
