/*
 * Solves a polynomial equation by bringing it to zero form and simplifying it, then choosing a
 * route by degree. When the factors found have a combined degree above 2, they are solved one by
 * one; if that yields nothing, or the degree is lower, the whole polynomial is multiplied out.
 * Degrees 1 and 2 go to the linear and quadratic solvers. Other degrees first try exact rational
 * coefficients, and degrees 3 and 4 fall back on a search over small integers. An incomplete set
 * of roots is reported as Partial, so a caller can tell it from a full answer.
 */
#include "solving/solvers/polynomial/solver.hpp"

#include <optional>

#include "solving/equation_analyzer.hpp"
#include "solving/solvers/equation_form.hpp"
#include "solving/solvers/factored_form.hpp"
#include "solving/solvers/polynomial/divisors.hpp"
#include "solving/solvers/linear.hpp"
#include "solving/solvers/polynomial/rational_roots.hpp"
#include "solving/solvers/quadratic.hpp"
#include "core/deep_walk.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline solving {

namespace {

// A candidate counts when the substituted expression simplifies to zero, so a value that still
// holds a symbol is no root: x³ − y·x gives 0 at 0 but 1 − y at 1. The roots come out in candidate
// order, ascending and distinct.
std::vector<Expression> roots_among_candidates(const Expression& e, const Symbol& variable) {
  std::vector<Expression> roots;
  for (std::int64_t k : PolynomialSolver::kSearchCandidates) {
    const Expression value = Expression::integer(k);
    if (is_zero(PolynomialSolver::substitute_variable(e, variable, value).simplify())) roots.push_back(value);
  }
  return roots;
}

// The small-integer search, for coefficients that are not all rational: a
// full set of distinct roots only when the degree is reached, else Partial
// (possibly empty), never a denial.
SolverResult search_result(const Expression& e, const Symbol& variable, std::size_t full_count) {
  std::vector<Expression> roots = roots_among_candidates(e, variable);
  // A polynomial of degree n has at most n distinct roots, so reaching full_count means none is
  // left. For y·x³ − y·x the candidates −1, 0 and 1 make three of three, while x³ − y·x yields
  // just 0 and stays Partial.
  if (roots.size() >= full_count) return SolverResult::multiple(std::move(roots));
  return SolverResult::partial(std::move(roots));
}

// Completeness is tested before the count, so a lone root is called Single just when no other
// exists. (x − 1)³ has the one distinct root 1 and is complete, hence Single.
SolverResult from_roots(PolynomialRoots r) {
  if (!r.complete) return SolverResult::partial(std::move(r.roots));
  if (r.roots.size() == 1) return SolverResult::single(std::move(r.roots.front()));
  return SolverResult::multiple(std::move(r.roots));
}

// The exact answer for rational coefficients; none for other coefficients.
std::optional<SolverResult> exact_solution(const Expression& e, const Symbol& variable) {
  // Expanding comes first because the coefficients are read from a flat sum of terms, not from
  // products of sums.
  const std::optional<std::vector<mpq_class>> c = rational_coefficients(expand(e.simplify()), variable);
  if (!c) return std::nullopt;
  // Trailing zeros are dropped, so an empty list is the zero polynomial and a single entry a
  // nonzero constant. Both must be answered here, since polynomial_roots requires a degree of at
  // least 1.
  if (c->empty()) return SolverResult::infinite_solutions();
  if (c->size() == 1) return SolverResult::no_solution();
  return from_roots(polynomial_roots(*c));
}

// The degree serves as the root count the fallback search must reach; the exact route works out
// its own from the coefficients.
SolverResult solve_of_degree(const Expression& e, const Symbol& variable, std::size_t degree) {
  if (auto exact = exact_solution(e, variable)) return std::move(*exact);
  return search_result(e, variable, degree);
}

// Rebuilds from the leaves up, simplifying at each level, so an outer node is built from parts
// that are already reduced. Kinds without a case below are returned unchanged. The recursion is as
// deep as the expression, which is why callers enter through substitute_variable.
Expression substitute_in_place(const Expression& e, const Symbol& variable, const Expression& value) {
  if (e.is_symbol(variable)) return value;
  const auto parts = [&](std::span<const Expression> in) {
    std::vector<Expression> out;
    out.reserve(in.size());
    for (const Expression& part : in) out.push_back(substitute_in_place(part, variable, value));
    return out;
  };
  switch (e.kind()) {
    case ExprKind::Add: return simplify_addition(parts(e.operands())).simplify();
    case ExprKind::Mul: return simplify_multiplication(parts(e.operands())).simplify();
    case ExprKind::Pow:
      return simplify_power(substitute_in_place(e.base(), variable, value),
                            substitute_in_place(e.exponent(), variable, value))
          .simplify();
    case ExprKind::Function: return Expression::function(e.function_name(), parts(e.function_args())).simplify();
    default: return e;
  }
}

// The general path: the equation multiplied out, then solved by its degree.
SolverResult solve_by_degree(const Expression& simplified, const Symbol& variable) {
  const Expression e = expand(simplified);
  // The degree is read after expanding, because leading terms may cancel: (x + 1)² − x² becomes
  // 2·x + 1 and belongs to the linear solver.
  const std::uint32_t degree = PolynomialSolver::find_polynomial_degree(e, variable);
  if (degree == 1) return LinearSolver().solve(e, variable);
  if (degree == 2) return QuadraticSolver().solve(e, variable);
  // A degree of 0 also arrives here and is settled as no solution or infinitely many. From degree
  // 5 on, this is the one route that can find roots.
  if (auto exact = exact_solution(e, variable)) return std::move(*exact);
  if (degree == 3 || degree == 4) return search_result(e, variable, degree);
  // Beyond what the solver reads: nothing found, nothing denied.
  return SolverResult::partial({});
}

}  // namespace

std::uint32_t PolynomialSolver::find_polynomial_degree(const Expression& equation, const Symbol& variable) {
  return EquationAnalyzer::find_highest_degree(equation, variable);
}

SolverResult PolynomialSolver::solve_cubic(const Expression& equation, const Symbol& variable) {
  return solve_of_degree(equation, variable, 3);
}

SolverResult PolynomialSolver::solve_quartic(const Expression& equation, const Symbol& variable) {
  return solve_of_degree(equation, variable, 4);
}

SolverResult PolynomialSolver::solve_cubic_rational_root_theorem(const Expression& equation, const Symbol& variable) {
  return solve_of_degree(equation, variable, 3);
}

SolverResult PolynomialSolver::solve_quartic_rational_root_theorem(const Expression& equation,
                                                                   const Symbol& variable) {
  return solve_of_degree(equation, variable, 4);
}

Expression PolynomialSolver::substitute_variable(const Expression& e, const Symbol& variable,
                                                 const Expression& value) {
  return walk_on_fitting_stack(e, [&] { return substitute_in_place(e, variable, value); });
}

std::vector<std::int64_t> PolynomialSolver::get_divisors(std::int64_t n) { return positive_divisors(n); }

SolverResult solve_polynomial(const Expression& equation, const Symbol& variable) {
  const std::optional<Expression> zero_form = equation_as_zero(equation);
  if (!zero_form) return SolverResult::partial({});
  const Expression simplified = zero_form->simplify();
  // The factors are taken before anything is multiplied out, since expanding would hide them.
  const std::vector<FactorPower> factors = factors_in(simplified, variable);
  if (factored_degree(factors, variable) > 2)
    if (auto r = solve_factor_by_factor(factors, variable, [&](const Expression& f) { return solve_by_degree(f, variable); }))
      return std::move(*r);
  return solve_by_degree(simplified, variable);
}

}  // namespace quorvane::solving
