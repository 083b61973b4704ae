/*
 * Builds the fixed answer to a request for an explained ODE solution; both parameters are unnamed
 * and unread, so the equation cannot influence the result.
 */
#include "calculus/ode/educational/educational_ode_solver.hpp"

namespace quorvane::inline calculus {

SolverResultWithSteps EducationalODESolver::solve_with_explanation(const Expression&, const Symbol&) {
  return {SolverResult::partial({}),
          StepByStepExplanation::from_steps({
              Step("ODE Classification", "Analyzing differential equation structure..."),
              Step("Status", "ODE solving integration in progress (Wave 1-INT)"),
          })};
}

}  // namespace quorvane::calculus
