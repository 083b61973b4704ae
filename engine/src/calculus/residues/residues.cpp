#include "calculus/residues/residues.hpp"

#include <cmath>
#include <string_view>

#include "solving/solvers/fast_path_solvers.hpp"
#include "calculus/derivatives/derivative.hpp"
#include "calculus/derivatives/higher_order.hpp"
#include "calculus/factorial.hpp"
#include "calculus/circular_values.hpp"
#include "calculus/limits/limits.hpp"
#include "calculus/limits/signs.hpp"
#include "calculus/residues/analytic_at.hpp"
#include "calculus/point_substitution.hpp"
#include "calculus/quotient.hpp"
#include "calculus/residues/gaussian_polynomial.hpp"
#include "calculus/residues/laurent_residue.hpp"
#include "calculus/residues/polynomial_denominator.hpp"
#include "calculus/series/removable_singularity.hpp"
#include "core/zero_one.hpp"
#include "functions/properties/function_properties.hpp"
#include "functions/registry/universal_registry.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {



Expression unevaluated_residue(const Expression& e, const Symbol& z, const Expression& a) {
  return Expression::function("residue", {e, Expression::symbol(z), a});
}

Expression value_at(const Expression& e, const Symbol& z, const Expression& a) {
  return with_circular_values(substitute_point(e, z, a, PointCalls::Simplified, false));
}

// The order to which R vanishes at a: 0 where it does not vanish, nothing
// when a value cannot be decided or no derivative up to kMaxPoleOrder
// settles it.
std::optional<std::uint32_t> zero_order(const Expression& r, const Symbol& z, const Expression& a) {
  const Vanishing at_a = vanishing(value_at(r, z, a));
  if (at_a == Vanishing::Unknown) return std::nullopt;
  if (at_a == Vanishing::NonZero) return 0;
  if (r.is_pow() && r.exponent().is_integer() && r.exponent().integer_value() > 0) {
    if (r.exponent().integer_value() > kMaxPoleOrder) return std::nullopt;
    auto inner = zero_order(r.base(), z, a);
    if (!inner || *inner * r.exponent().integer_value() > kMaxPoleOrder) return std::nullopt;
    return static_cast<std::uint32_t>(*inner * r.exponent().integer_value());
  }
  Expression current = r;
  // Each order's big numbers are read by the next: their words are drawn
  // from one budget, as in repeated differentiation.
  DifferentiationBudget number_words(kMaxDifferentiationWork);
  for (std::uint32_t k = 1; k <= kMaxPoleOrder; ++k) {
    current = derivative(current, z).simplify();
    if (!within_derivative_bounds(current, number_words)) return std::nullopt;
    const Vanishing v = vanishing(value_at(current, z, a));
    if (v == Vanishing::Unknown) return std::nullopt;
    if (v == Vanishing::NonZero) return k;
  }
  return std::nullopt;
}

// The formula with each of its "limit" nodes, alone or as a factor,
// replaced by the limit's value where the limit engine shows one.
Expression with_limits_taken(const Expression& formula) {
  auto taken = [](const Expression& f) {
    const auto args = f.function_args();
    if (!f.is_function("limit") || args.size() != 3 || !args[1].is_symbol()) return f;
    Expression value = limit_at_point(args[0], args[1].symbol(), args[2]);
    return is_signed_infinity(value) ? f : value;
  };
  if (!formula.is_mul()) return taken(formula);
  std::vector<Expression> factors;
  for (const Expression& f : formula.operands()) factors.push_back(taken(f));
  return simplify_multiplication(std::move(factors)).simplify();
}

void add_distinct(std::vector<Expression>& into, const Expression& point) {
  for (const Expression& p : into)
    if (p == point) return;
  into.push_back(point);
}

// The factors whose roots are the roots of e: the factors of products
// and the bases of positive integer powers, taken apart.
void collect_bases(const Expression& e, std::vector<Expression>& out) {
  if (e.is_mul()) {
    for (const Expression& f : e.operands()) collect_bases(f, out);
  } else if (e.is_pow() && e.exponent().is_integer() && e.exponent().integer_value() > 0) {
    collect_bases(e.base(), out);
  } else {
    out.push_back(e);
  }
}

// The singularities of a registered call of the variable, or of a call
// whose name is "1/" and a registered name.
std::vector<Expression> call_poles(const Expression& e, const Symbol& z) {
  if (e.function_args().empty()) return {};
  std::string_view name = e.function_name();
  if (const FunctionProperties* props = UNIVERSAL_REGISTRY->find(name)) {
    if (e.function_args()[0].is_symbol(z)) return get_singularities_from_props(*props);
  } else if (name.size() > 1 && name.starts_with("1/")) {
    if (const FunctionProperties* inner = UNIVERSAL_REGISTRY->find(name.substr(2)))
      return get_singularities_from_props(*inner);
  }
  return {};
}

}  // namespace

std::vector<Expression> get_singularities_from_props(const FunctionProperties& props) {
  if (const ElementaryProperties* elementary = props.elementary()) return elementary->domain_range.singularities;
  return {};
}

std::optional<std::vector<Expression>> find_rational_poles(const Expression& denominator, const Symbol& z) {
  if (denominator.count_variable_occurrences(z) == 0) return std::vector<Expression>{};
  auto solved = solve(denominator, z);
  if (!solved.ok()) return std::nullopt;
  const SolverResult& result = solved.value();
  if (result.kind() != SolverResultKind::Single && result.kind() != SolverResultKind::Multiple) return std::nullopt;
  std::vector<Expression> roots;
  for (const Expression& root : result.solutions()) add_distinct(roots, root.simplify());
  return roots;
}

std::optional<std::vector<Expression>> find_poles_complete(const Expression& e, const Symbol& z) {
  std::vector<Expression> poles;
  if (auto q = as_quotient(e)) {
    std::vector<Expression> bases;
    for (const Expression& factor : q->denominator_factors) collect_bases(factor, bases);
    for (const Expression& base : bases) {
      auto roots = find_rational_poles(base, z);
      if (!roots) return std::nullopt;
      for (const Expression& r : *roots) add_distinct(poles, r);
    }
    return poles;
  }
  if (e.is_function())
    for (const Expression& p : call_poles(e, z)) add_distinct(poles, p);
  return poles;
}

std::vector<Expression> find_poles(const Expression& e, const Symbol& z) {
  return find_poles_complete(e, z).value_or(std::vector<Expression>{});
}

Expression residue(const Expression& e, const Symbol& z, const Expression& a) {
  auto q = as_quotient(e);
  // Beside quotients, only an expression not shown analytic at a may have
  // a residue there other than 0, read from its Laurent series.
  if (!q) {
    if (is_analytic_at(e, z, a)) return unevaluated_residue(e, z, a);
    return laurent_residue(e, z, a).value_or(unevaluated_residue(e, z, a));
  }
  if (auto exact = residue_over_polynomial(e, z, a)) return *exact;
  // The pole formulas hold where the numerator and the denominator are
  // analytic at a. Elsewhere a may be a branch point, which has no
  // residue, or an essential singularity, whose residue only its Laurent
  // series gives.
  if (!is_analytic_at(q->numerator, z, a) || !is_analytic_at(q->denominator, z, a))
    return laurent_residue(e, z, a).value_or(unevaluated_residue(e, z, a));
  auto order = zero_order(q->denominator, z, a);
  if (!order) return unevaluated_residue(e, z, a);
  // Analytic at a: the denominator does not vanish there.
  if (*order == 0) return Expression::integer(0);
  Expression formula = ResidueMethods::higher_order_pole_residue(q->numerator, q->denominator, z, a, *order);
  // (z − a)^m·N/B is then analytic at a: the residue is its Taylor
  // coefficient of degree m − 1, and the limit of the formula a value the
  // limit engine may take from the real line.
  const Expression shift = simplify_addition(
      std::vector{Expression::symbol(z), simplify_multiplication(std::vector{Expression::integer(-1), a})});
  const Expression regular = simplify_multiplication(std::vector{
      simplify_power(shift, Expression::integer(*order)), q->numerator,
      simplify_power(q->denominator, Expression::integer(-1))});
  if (auto c = quotient_series_coefficients(regular, z, a, *order - 1)) return c->back();
  return with_limits_taken(formula);
}

Expression contour_integral(const Expression& e, const Symbol& z) {
  auto poles = find_poles_complete(e, z);
  if (!poles || poles->size() > kMaxContourPoles)
    return Expression::function("contour_integral", {e, Expression::symbol(z)});
  if (poles->empty()) return Expression::integer(0);
  std::vector<Expression> residues;
  for (const Expression& p : *poles) {
    // One residue left unevaluated leaves the sum so: the poles after it
    // are not worked through.
    residues.push_back(residue(e, z, p));
    if (residues.back().is_function("residue")) return Expression::function("contour_integral", {e, Expression::symbol(z)});
  }
  Expression sum = residues.size() == 1 ? residues[0] : simplify_addition(residues);
  return simplify_multiplication(std::vector{Expression::integer(2), Expression::pi(), Expression::i(), sum}).simplify();
}

Expression ResidueMethods::simple_pole_residue(const Expression& numerator, const Expression& denominator,
                                               const Symbol& z, const Expression& pole) {
  Expression shift = simplify_addition(
      std::vector{Expression::symbol(z), simplify_multiplication(std::vector{Expression::integer(-1), pole})});
  Expression f = simplify_multiplication(std::vector{numerator, simplify_power(denominator, Expression::integer(-1))});
  return Expression::function("limit", {simplify_multiplication(std::vector{shift, f}), Expression::symbol(z), pole});
}

Expression ResidueMethods::higher_order_pole_residue(const Expression& numerator, const Expression& denominator,
                                                     const Symbol& z, const Expression& pole, std::uint32_t order) {
  Expression f = simplify_multiplication(std::vector{numerator, simplify_power(denominator, Expression::integer(-1))});
  if (order == 0) return unevaluated_residue(f, z, pole);
  if (order == 1) return simple_pole_residue(numerator, denominator, z, pole);
  Expression shift = simplify_addition(
      std::vector{Expression::symbol(z), simplify_multiplication(std::vector{Expression::integer(-1), pole})});
  Expression g = simplify_multiplication(std::vector{simplify_power(shift, Expression::integer(order)), f});
  Expression d = HigherOrderDerivatives::compute(g, z, order - 1);
  Expression limit = Expression::function("limit", {d, Expression::symbol(z), pole});
  return simplify_multiplication(std::vector{reciprocal_factorial(order - 1), limit}).simplify();
}

Expression ResidueMethods::factorial(std::uint32_t n) { return exact_factorial(n); }

bool is_expression_zero(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: {
      const Number n = e.number();
      if (n.is_float()) return std::abs(n.float_value()) < 1e-10;
      return n.is_exact_zero();
    }
    case ExprKind::Mul:
      for (const Expression& f : e.operands())
        if (is_expression_zero(f)) return true;
      return false;
    case ExprKind::Add:
      for (const Expression& t : e.operands())
        if (!is_expression_zero(t)) return false;
      return true;
    default: return false;
  }
}

}  // namespace quorvane::calculus
