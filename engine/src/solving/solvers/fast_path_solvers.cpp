/*
 * Forwards each call to the solver that does the work and holds no solving logic of its own.
 * Linear and matrix calls go through the two accessors below to one shared solver each, while
 * quadratic and smart calls build a fresh solver object every time. The variants with steps return
 * the result paired with its explanation.
 */
#include "solving/solvers/fast_path_solvers.hpp"

#include <string>

#include "solving/smart_equation_solver.hpp"
#include "solving/solvers/polynomial/educational.hpp"
#include "solving/solvers/quadratic.hpp"
#include "core/display.hpp"

namespace quorvane::inline solving {

// Function-local statics: the first use from any thread builds the value
// once, every later use reads it.
const LinearSolver& LinearSolverAccess::operator*() const {
  // The reference handed out stays valid until the program shuts down, so callers may hold it but
  // must not expect a solver of their own.
  static const LinearSolver solver = LinearSolver::new_fast();
  return solver;
}

const MatrixEquationSolver& MatrixSolverAccess::operator*() const {
  static const MatrixEquationSolver solver = MatrixEquationSolver::new_fast();
  return solver;
}

SolverResult solve_linear(const Expression& e, const Symbol& variable) { return LINEAR_SOLVER->solve(e, variable); }

SolverResultWithSteps solve_linear_with_steps(const Expression& e, const Symbol& variable) {
  return LINEAR_SOLVER->solve_with_explanation(e, variable);
}

SolverResult solve_matrix_equation(const Expression& e, const Symbol& variable) {
  return MATRIX_SOLVER->solve(e, variable);
}

SolverResultWithSteps solve_matrix_equation_with_steps(const Expression& e, const Symbol& variable) {
  return MATRIX_SOLVER->solve_with_explanation(e, variable);
}

SolverResult solve_quadratic(const Expression& e, const Symbol& variable) {
  return QuadraticSolver().solve(e, variable);
}

SolverResultWithSteps solve_quadratic_with_steps(const Expression& e, const Symbol& variable) {
  return QuadraticSolver().solve_with_explanation(e, variable);
}

SolverResultWithSteps solve_polynomial_with_steps(const Expression& e, const Symbol& variable) {
  return polynomial_solve_with_explanation(e, variable);
}

// Runs the same work as solve_with_steps and then drops the explanation, so it costs no less. An
// error is passed on unchanged, and it must be tested first because value() is read only on
// success.
MathResult<SolverResult> solve(const Expression& e, const Symbol& variable) {
  MathResult<SolverResultWithSteps> r = SmartEquationSolver().solve_with_equation(e, variable);
  if (!r.ok()) return std::move(r).error();
  // Element 0 of the pair is the result and the rest is the explanation.
  return std::get<0>(std::move(r).value());
}

MathResult<SolverResultWithSteps> solve_with_steps(const Expression& e, const Symbol& variable) {
  return SmartEquationSolver().solve_with_equation(e, variable);
}

// Only the equation and the variable name change in this text; the method line is fixed and does
// not depend on the shape of e.
StepByStepExplanation explain_solving_steps(const Expression& e, const Symbol& variable) {
  return StepByStepExplanation::from_steps({
      Step("Equation", "Given: " + display_text(e) + " = 0"),
      Step("Variable", "Solve for: " + std::string(variable.name())),
      Step("Method", "Applying appropriate solving algorithm"),
  });
}

}  // namespace quorvane::solving
