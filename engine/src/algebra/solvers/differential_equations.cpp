#include "algebra/solvers/differential_equations.hpp"

namespace quorvane {

namespace {

MathError not_implemented() { return MathError::not_implemented(kDifferentialEquationFeature); }

}  // namespace

MathResult<SolverResult> solve_ode(const Expression&, const Symbol&, const Symbol&) { return not_implemented(); }

MathResult<SolverResultWithSteps> solve_ode_with_steps(const Expression&, const Symbol&) { return not_implemented(); }

MathResult<SolverResultWithSteps> solve_pde_with_steps(const Expression&, const Symbol&) { return not_implemented(); }

}  // namespace quorvane
