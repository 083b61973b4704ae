/*
 * Answers both ODE entries with the same NotImplemented error, whatever their arguments, and hands
 * the PDE entry to the solver that educational_pde_solver() returns, passing its result back as it
 * is.
 */
#include "algebra/solvers/differential_equations.hpp"

#include "calculus/pde/educational/educational_pde_solver.hpp"

namespace quorvane {

namespace {

MathError not_implemented() { return MathError::not_implemented(kDifferentialEquationFeature); }

}  // namespace

MathResult<SolverResult> solve_ode(const Expression&, const Symbol&, const Symbol&) { return not_implemented(); }

MathResult<SolverResultWithSteps> solve_ode_with_steps(const Expression&, const Symbol&) { return not_implemented(); }

MathResult<SolverResultWithSteps> solve_pde_with_steps(const Expression& equation, const Symbol& variable) {
  return educational_pde_solver().solve_with_explanation(equation, variable);
}

}  // namespace quorvane
