#include "calculus/residues/residues.hpp"

#include <cmath>
#include <span>
#include <string_view>

#include "solving/solvers/fast_path_solvers.hpp"
#include "calculus/derivatives/derivative.hpp"
#include "calculus/derivatives/higher_order.hpp"
#include "calculus/factorial.hpp"
#include "calculus/circular_values.hpp"
#include "calculus/limits/common_denominator.hpp"
#include "calculus/limits/limits.hpp"
#include "calculus/limits/signs.hpp"
#include "calculus/residues/analytic_at.hpp"
#include "calculus/point_substitution.hpp"
#include "calculus/quotient.hpp"
#include "calculus/residues/gaussian_polynomial.hpp"
#include "calculus/residues/laurent_residue.hpp"
#include "calculus/residues/polynomial_denominator.hpp"
#include "calculus/residues/singular_points.hpp"
#include "calculus/series/removable_singularity.hpp"
#include "core/tree_size.hpp"
#include "core/tree_walk.hpp"
#include "core/zero_one.hpp"
#include "functions/properties/function_properties.hpp"
#include "functions/registry/universal_registry.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

// Deeper trees are not brought over common denominators.
constexpr int kMaxRebuildDepth = 200;
// Past this many nodes an integrand is not read at infinity.
constexpr std::uint64_t kMaxInvertedNodes = 4096;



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

// Whether a residue holds a "residue" or "limit" node left unevaluated.
bool holds_unevaluated(const Expression& r) {
  return !walk_distinct_nodes(r, [](const Expression* node, std::vector<const Expression*>& stack) {
    if (node->is_function("residue") || node->is_function("limit")) return false;
    push_arithmetic_children(*node, stack);
    return true;
  });
}

// e with each sum that holds a quotient brought over one denominator, the
// inner sums first: the form in which f(1/w) shows its poles at 0 as
// powers of w (1/(1/w − a) becoming w/(1 − a·w)).
Expression over_common_denominators(const Expression& e, int depth) {
  if (depth > kMaxRebuildDepth) return e;
  std::vector<Expression> parts;
  switch (e.kind()) {
    case ExprKind::Add: {
      for (const Expression& t : e.operands()) parts.push_back(over_common_denominators(t, depth + 1));
      const Expression sum = simplify_addition(std::move(parts));
      if (!sum.is_add()) return sum;
      const RationalForm form = over_common_denominator(sum);
      return create_rational_division(form.numerator, form.denominator);
    }
    case ExprKind::Mul:
      for (const Expression& f : e.operands()) parts.push_back(over_common_denominators(f, depth + 1));
      return simplify_multiplication(std::move(parts));
    case ExprKind::Pow: {
      const Expression base = over_common_denominators(e.base(), depth + 1);
      const Expression exponent = over_common_denominators(e.exponent(), depth + 1);
      // An integer power of a product is the product of the powers, so that
      // (w⁻¹·(1 − a·w))⁻¹ shows w·(1 − a·w)⁻¹.
      if (!base.is_mul() || !exponent.is_integer()) return simplify_power(base, exponent);
      for (const Expression& f : base.operands()) parts.push_back(simplify_power(f, exponent));
      return simplify_multiplication(std::move(parts));
    }
    case ExprKind::Function:
      for (const Expression& a : e.function_args()) parts.push_back(over_common_denominators(a, depth + 1));
      return Expression::function(e.function_name(), std::move(parts));
    default: return e;
  }
}

// The residues of f at its singular points, all of them in the finite
// plane. Where one is left unevaluated their sum is read at infinity
// instead: around a circle enclosing every point, z = 1/w turns the
// integral of f into that of f(1/w)/w² around 0, so the sum is the
// residue of f(1/w)/w² at 0.
std::optional<std::vector<Expression>> residues_inside(const Expression& f, const Symbol& z,
                                                       const SingularPoints& singular) {
  std::vector<Expression> residues;
  for (const Expression& p : singular.points) {
    if (!singular.all_listed) break;
    residues.push_back(residue(f, z, p));
    if (residues.back().is_function("residue")) {
      residues.clear();
      break;
    }
  }
  if (!residues.empty()) return residues;
  if (unshared_node_count(f, kMaxInvertedNodes) >= kMaxInvertedNodes) return std::nullopt;
  const Expression w = Expression::symbol(z);
  const Expression inverted =
      substitute_point(f, z, simplify_power(w, Expression::integer(-1)), PointCalls::Simplified, false);
  const Expression g = simplify_multiplication(std::vector{inverted, simplify_power(w, Expression::integer(-2))});
  const Expression at_infinity = residue(over_common_denominators(g, 0).simplify(), z, Expression::integer(0));
  if (holds_unevaluated(at_infinity)) return std::nullopt;
  return std::vector{at_infinity};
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
  const Expression undecided = Expression::function("contour_integral", {e, Expression::symbol(z)});
  // The integral is additive: each term is integrated around its own
  // singular points, which one large circle encloses together.
  std::vector<Expression> residues;
  std::size_t points_taken = 0;
  for (const Expression& term : e.is_add() ? e.operands() : std::span(&e, 1)) {
    auto singular = singular_points(term, z);
    if (!singular) return undecided;
    points_taken += singular->points.size();
    if (points_taken > kMaxContourPoles) return undecided;
    if (singular->points.empty() && singular->all_listed) continue;
    auto inside = residues_inside(term, z, *singular);
    if (!inside) return undecided;
    residues.insert(residues.end(), inside->begin(), inside->end());
  }
  if (residues.empty()) return Expression::integer(0);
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
