#pragma once
// Solving an expression directly, without building a solver: the equation
// is the expression itself, and the solvers that these calls share are
// process-wide, built once on first use and only read afterwards.
#include "solving/solvers/linear.hpp"
#include "solving/solvers/matrix_equations.hpp"
#include "core/math_error.hpp"

namespace quorvane::inline solving {

// LINEAR_SOLVER->solve(...): the shared LinearSolver (made by new_fast).
struct LinearSolverAccess {
  const LinearSolver& operator*() const;
  const LinearSolver* operator->() const { return &**this; }
};
inline constexpr LinearSolverAccess LINEAR_SOLVER{};

// MATRIX_SOLVER->solve(...): the shared MatrixEquationSolver (new_fast).
struct MatrixSolverAccess {
  const MatrixEquationSolver& operator*() const;
  const MatrixEquationSolver* operator->() const { return &**this; }
};
inline constexpr MatrixSolverAccess MATRIX_SOLVER{};

SolverResult solve_linear(const Expression& e, const Symbol& variable);
SolverResultWithSteps solve_linear_with_steps(const Expression& e, const Symbol& variable);
SolverResult solve_matrix_equation(const Expression& e, const Symbol& variable);
SolverResultWithSteps solve_matrix_equation_with_steps(const Expression& e, const Symbol& variable);
SolverResult solve_quadratic(const Expression& e, const Symbol& variable);
SolverResultWithSteps solve_quadratic_with_steps(const Expression& e, const Symbol& variable);
SolverResultWithSteps solve_polynomial_with_steps(const Expression& e, const Symbol& variable);

// The smart solver on e for the variable, with and without its explanation.
MathResult<SolverResult> solve(const Expression& e, const Symbol& variable);
MathResult<SolverResultWithSteps> solve_with_steps(const Expression& e, const Symbol& variable);

// A three-step outline of the task that solves nothing.
StepByStepExplanation explain_solving_steps(const Expression& e, const Symbol& variable);

}  // namespace quorvane::solving
