/*
 * Solves cubics and quartics by bringing the equation to zero form, measuring its degree and
 * calling the solver for that degree. Each solver first looks for a bare power plus an integer
 * constant and computes its roots directly. When that does not apply, it substitutes the fixed
 * candidates one by one and keeps those that simplify to zero.
 */
#include "algebra/solvers/polynomial/solver.hpp"

#include <cmath>
#include <optional>

#include "algebra/equation_analyzer.hpp"
#include "algebra/solvers/equation_form.hpp"
#include "algebra/solvers/exact_roots.hpp"
#include "algebra/solvers/polynomial/divisors.hpp"
#include "core/deep_walk.hpp"
#include "core/zero_one.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane {

namespace {

// The constant c of x^degree + c (either order of the two terms).
std::optional<std::int64_t> pure_power_constant(const Expression& e, const Symbol& variable, std::int64_t degree) {
  if (!e.is_add() || e.operands().size() != 2) return std::nullopt;
  // Both orders are tried, so x^3 + -8 and -8 + x^3 both give -8. The other term must be the power
  // itself: 2*x^3 + -8 is a product plus a constant and gives none.
  for (int i = 0; i < 2; ++i) {
    const Expression& constant = e.operands()[i];
    const Expression& power = e.operands()[1 - i];
    if (constant.is_integer() && power.is_pow() && power.base().is_symbol(variable) &&
        power.exponent().is_integer(degree))
      return constant.integer_value();
  }
  return std::nullopt;
}

// Roots come in candidate order and without multiplicity: x^3 - x gives -1, 0, 1, while (x - 1)^3
// gives 1 once.
std::vector<Expression> roots_among_candidates(const Expression& e, const Symbol& variable) {
  std::vector<Expression> roots;
  for (std::int64_t k : PolynomialSolver::kSearchCandidates) {
    const Expression value = Expression::integer(k);
    if (is_zero(PolynomialSolver::substitute_variable(e, variable, value).simplify())) roots.push_back(value);
  }
  return roots;
}

// The full count is the degree, compared with distinct roots. For a cubic, x^3 - x has three and
// is Multiple; x^3 - 3*x + 2 has just -2 and 1, the latter a double root, and is Partial.
SolverResult search_result(const Expression& e, const Symbol& variable, std::size_t full_count) {
  std::vector<Expression> roots = roots_among_candidates(e, variable);
  if (roots.empty()) return SolverResult::no_solution();
  if (roots.size() >= full_count) return SolverResult::multiple(std::move(roots));
  return SolverResult::partial(std::move(roots));
}

// Works from the leaves up, simplifying each rebuilt node, so that a root collapses to zero: x^3 +
// -8 at 2 turns 2^3 into 8 and then 8 + -8 into 0.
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

}  // namespace

std::uint32_t PolynomialSolver::find_polynomial_degree(const Expression& equation, const Symbol& variable) {
  return EquationAnalyzer::find_highest_degree(equation, variable);
}

SolverResult PolynomialSolver::solve_cubic(const Expression& equation, const Symbol& variable) {
  // For x^3 + 8 the constant is 8, the target -8 and the cube root -2, whose cube matches. The
  // result is Partial because the two complex roots are not given. The target is an mpz_class
  // since the negative of -2^63 would overflow int64.
  if (const auto c = pure_power_constant(equation, variable, 3)) {
    // The float cube root only proposes the integer; the cube decides.
    const mpz_class target = -to_mpz(*c);
    if (const auto whole = nearby_whole(std::cbrt(target.get_d()))) {
      const mpz_class cube = *whole * *whole * *whole;
      if (cube == target) return SolverResult::partial({whole_number(*whole)});
    }
  }
  // Reached also by a pure form whose target is no exact cube, such as x^3 + -2.
  return solve_cubic_rational_root_theorem(equation, variable);
}

SolverResult PolynomialSolver::solve_quartic(const Expression& equation, const Symbol& variable) {
  if (const auto c = pure_power_constant(equation, variable, 4)) {
    const mpz_class target = -to_mpz(*c);
    const double r = std::fabs(std::pow(target.get_d(), 0.25));
    // A positive constant makes the target negative, and its fractional power is NaN: x^4 + 1 has
    // target -1, fails this test and goes to the candidate search.
    if (std::isfinite(r)) {
      if (const auto whole = nearby_whole(r)) {
        // Squaring twice in whole numbers confirms the root exactly: x^4 + -16 proposes 2, and 4 *
        // 4 equals 16, so 2 and -2 are returned as integers. A target such as 2 fails the check
        // and gives the floating pair near 1.189 and -1.189. Either way the two imaginary roots
        // are left out, hence Partial.
        const mpz_class square = *whole * *whole;
        if (square * square == target) return SolverResult::partial({whole_number(*whole), whole_number(-*whole)});
      }
      return SolverResult::partial({Expression::floating(r), Expression::floating(-r)});
    }
  }
  return solve_quartic_rational_root_theorem(equation, variable);
}

SolverResult PolynomialSolver::solve_cubic_rational_root_theorem(const Expression& equation, const Symbol& variable) {
  // No divisors of the coefficients are used here; the candidates are the fixed ones, and 3 is the
  // number of roots that makes the answer complete.
  return search_result(equation, variable, 3);
}

SolverResult PolynomialSolver::solve_quartic_rational_root_theorem(const Expression& equation,
                                                                   const Symbol& variable) {
  return search_result(equation, variable, 4);
}

Expression PolynomialSolver::substitute_variable(const Expression& e, const Symbol& variable,
                                                 const Expression& value) {
  return walk_on_fitting_stack(e, [&] { return substitute_in_place(e, variable, value); });
}

std::vector<std::int64_t> PolynomialSolver::get_divisors(std::int64_t n) { return positive_divisors(n); }

SolverResult solve_polynomial(const Expression& equation, const Symbol& variable) {
  const std::optional<Expression> e = equation_as_zero(equation);
  if (!e) return SolverResult::no_solution();
  // The degree is taken after the right side has been moved over, so powers on both sides of the
  // equation count, and the solvers receive the zero form they expect.
  switch (PolynomialSolver::find_polynomial_degree(*e, variable)) {
    case 3: return PolynomialSolver::solve_cubic(*e, variable);
    case 4: return PolynomialSolver::solve_quartic(*e, variable);
    default: return SolverResult::no_solution();
  }
}

}  // namespace quorvane
