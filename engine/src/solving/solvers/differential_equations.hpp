#pragma once
// Where equation solving meets differential equations: first-order ODEs
// through the process-wide solver registry, explained ODE and PDE solving
// through the educational solvers. None of them fails.
#include "solving/solvers/solver_result.hpp"

namespace quorvane::inline solving {

// dy/dx = equation through ODE_REGISTRY: Single or NoSolution.
SolverResult solve_ode(const Expression& equation, const Symbol& dependent, const Symbol& independent);
// The educational ODE explanation.
SolverResultWithSteps solve_ode_with_steps(const Expression& equation, const Symbol& variable);
// The educational PDE classification and solution of the process-wide
// EducationalPDESolver.
SolverResultWithSteps solve_pde_with_steps(const Expression& equation, const Symbol& variable);

}  // namespace quorvane::solving
