#include "solving/solvers/matrix_equations.hpp"

#include <string>

#include "solving/solvers/equation_form.hpp"
#include "core/display.hpp"
#include "core/zero_one.hpp"
#include "matrices/operations/matrix_expressions.hpp"
#include "core/matrix.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline solving {

namespace {

enum class Side { Left, Right };

std::optional<DivisionPattern> detect(const Expression& equation, const Symbol& variable, Side side) {
  const Expression s = equation.simplify();
  const auto coefficient_of = [&](const Expression& product) -> std::optional<Expression> {
    if (!product.is_mul() || product.operands().size() != 2) return std::nullopt;
    const Expression& x = product.operands()[side == Side::Left ? 1 : 0];
    const Expression& a = product.operands()[side == Side::Left ? 0 : 1];
    if (!x.is_symbol(variable) || contains_variable(a, variable)) return std::nullopt;
    return a;
  };
  if (auto a = coefficient_of(s)) return DivisionPattern{*a, Expression::integer(0)};
  if (s.is_add() && s.operands().size() == 2)
    if (auto a = coefficient_of(s.operands()[0]))
      return DivisionPattern{*a, Expression::mul({Expression::integer(-1), s.operands()[1]}).simplify()};
  return std::nullopt;
}

// A matrix of numbers that has no inverse (not square, or singular). The
// determinant is the engine's own value, not a float the user wrote: it is
// singular only when exactly zero, which the determinant gives for exact
// entries whose determinant is 0 and for floats whose elimination finds a
// pivot that is zero within its rounding; the numeric zero test of floats
// (1e-10) would refuse a well-conditioned matrix of small elements.
bool is_singular_number_matrix(const Expression& e) {
  if (!e.is(ExprKind::Matrix)) return false;
  const Matrix& m = e.matrix_data();
  bool all_numbers = true;
  m.for_each_stored([&](const Expression& element) { all_numbers = all_numbers && element.is_number(); });
  if (!all_numbers) return false;
  if (!m.is_square()) return true;
  const MathResult<Expression> det = m.determinant();
  if (det.ok()) return det.value().is_number() && det.value().number().is_exact_zero();
  return m.inverse().dimensions().first == 0;
}

Result<Expression, SolverError> divide(const Expression& a, const Expression& b, Side side) {
  if (MatrixEquationSolver::is_zero_matrix(a)) return SolverError::invalid_equation("Cannot invert zero matrix");
  if (is_singular_number_matrix(a)) return SolverError::invalid_equation("Cannot invert singular matrix");
  // An explicit matrix is inverted and multiplied out, so that the answer
  // is the solved matrix rather than the product A⁻¹·B.
  if (a.is(ExprKind::Matrix)) {
    const Expression inverse = matrix_power(a, Expression::integer(-1));
    if (inverse.is(ExprKind::Matrix)) {
      if (!b.is(ExprKind::Matrix))
        return simplify_multiplication(std::vector<Expression>{inverse, b}).simplify();
      Expression x = side == Side::Left ? matrix_multiply(inverse, b) : matrix_multiply(b, inverse);
      if (!x.is(ExprKind::Matrix)) return SolverError::invalid_equation("Matrix dimensions do not match");
      return x;
    }
  }
  const Expression inverse = simplify_power(a, Expression::integer(-1));
  const std::vector<Expression> factors = side == Side::Left ? std::vector<Expression>{inverse, b}
                                                             : std::vector<Expression>{b, inverse};
  return simplify_multiplication(factors).simplify();
}

// Every form answers from what it stores: elements a form does not store,
// and positions beyond a short dense row, read as 0.
bool is_zero_matrix_value(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  if (rows == 0 || cols == 0) return true;
  if (m.form() == MatrixForm::Identity || m.form() == MatrixForm::Permutation) return false;
  bool zero = true;
  m.for_each_stored([&](const Expression& e) { zero = zero && is_zero(e); });
  return zero;
}

}  // namespace

bool MatrixEquationSolver::can_solve(const Expression& equation) const { return !equation.is_commutative(); }

std::optional<DivisionPattern> MatrixEquationSolver::detect_left_division(const Expression& equation,
                                                                         const Symbol& variable) {
  return detect(equation, variable, Side::Left);
}

std::optional<DivisionPattern> MatrixEquationSolver::detect_right_division(const Expression& equation,
                                                                          const Symbol& variable) {
  return detect(equation, variable, Side::Right);
}

Result<Expression, SolverError> MatrixEquationSolver::solve_left_division(const Expression& a, const Expression& b) {
  return divide(a, b, Side::Left);
}

Result<Expression, SolverError> MatrixEquationSolver::solve_right_division(const Expression& a,
                                                                          const Expression& b) {
  return divide(a, b, Side::Right);
}

bool MatrixEquationSolver::is_zero_matrix(const Expression& e) {
  if (e.is_number()) return is_numeric_zero(e);
  if (e.is(ExprKind::Matrix)) return is_zero_matrix_value(e.matrix_data());
  return false;
}

SolverResult MatrixEquationSolver::solve(const Expression& equation, const Symbol& variable) const {
  const std::optional<Expression> e = equation_as_zero(equation);
  // What the two patterns do not cover is not solved, and not denied
  // solutions either: Partial with nothing found.
  if (!e || e->count_variable_occurrences(variable) > 1) return SolverResult::partial({});
  std::optional<Result<Expression, SolverError>> x;
  if (auto left = detect_left_division(*e, variable))
    x = solve_left_division(left->coefficient, left->right_side);
  else if (auto right = detect_right_division(*e, variable))
    x = solve_right_division(right->coefficient, right->right_side);
  if (!x || !x->ok()) return SolverResult::partial({});
  return SolverResult::single(std::move(*x).value());
}

SolverResultWithSteps MatrixEquationSolver::solve_with_explanation(const Expression& equation,
                                                                   const Symbol& variable) const {
  const std::optional<Expression> zero_form = equation_as_zero(equation);
  if (!zero_form)
    return not_an_equation(equation);
  const Expression& e = *zero_form;
  const std::string x(variable.name());
  std::vector<Step> steps;
  steps.emplace_back("Given Equation", "Solve " + display_text(e) + " = 0 for " + x);
  const auto finish = [&](SolverResult r) -> SolverResultWithSteps {
    return {std::move(r), StepByStepExplanation::from_steps(std::move(steps))};
  };
  if (e.is_commutative()) {
    steps.emplace_back("Analysis", "All symbols are commutative - use standard linear solver instead");
    return finish(SolverResult::partial({}));
  }
  steps.emplace_back("Analysis", "Detected noncommutative symbols (matrix/operator/quaternion)");
  // The pattern is sought only where the variable occurs once, so a
  // right-hand side never holds it.
  const bool single_occurrence = e.count_variable_occurrences(variable) <= 1;
  std::optional<Result<Expression, SolverError>> solution;
  if (auto left = single_occurrence ? detect_left_division(e, variable) : std::nullopt) {
    const std::string a = display_text(left->coefficient);
    const std::string b = display_text(left->right_side);
    steps.emplace_back("Pattern", "Identified left division: " + a + " * " + x + " = " + b);
    steps.emplace_back("Solution Method", x + " = " + a + "^(-1) * " + b + " (inverse applied on LEFT)");
    solution = solve_left_division(left->coefficient, left->right_side);
  } else if (auto right = single_occurrence ? detect_right_division(e, variable) : std::nullopt) {
    const std::string a = display_text(right->coefficient);
    const std::string b = display_text(right->right_side);
    steps.emplace_back("Pattern", "Identified right division: " + x + " * " + a + " = " + b);
    steps.emplace_back("Solution Method", x + " = " + b + " * " + a + "^(-1) (inverse applied on RIGHT)");
    solution = solve_right_division(right->coefficient, right->right_side);
  } else {
    steps.emplace_back("Result", "Could not identify left or right division pattern");
    return finish(SolverResult::partial({}));
  }
  if (!solution->ok()) {
    steps.emplace_back("Error", solution->error().fmt_debug());
    return finish(SolverResult::partial({}));
  }
  steps.emplace_back("Result", x + " = " + display_text(solution->value()));
  return finish(SolverResult::single(std::move(*solution).value()));
}

}  // namespace quorvane::solving
