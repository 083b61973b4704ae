/*
 * Passes the solving layer's three entry points for differential equations on to the calculus
 * layer. The plain solve goes to the registry that ode_registry() returns, the explained ODE solve
 * to a static method, and the explained PDE solve to the object from educational_pde_solver().
 */
#include "solving/solvers/differential_equations.hpp"

#include "calculus/ode/educational/educational_ode_solver.hpp"
#include "calculus/ode/registry.hpp"
#include "calculus/pde/educational/educational_pde_solver.hpp"

namespace quorvane::inline solving {

SolverResult solve_ode(const Expression& equation, const Symbol& dependent, const Symbol& independent) {
  return ode_registry().solve_ode(equation, dependent, independent);
}

SolverResultWithSteps solve_ode_with_steps(const Expression& equation, const Symbol& variable) {
  return EducationalODESolver::solve_with_explanation(equation, variable);
}

SolverResultWithSteps solve_pde_with_steps(const Expression& equation, const Symbol& variable) {
  return educational_pde_solver().solve_with_explanation(equation, variable);
}

}  // namespace quorvane::solving
