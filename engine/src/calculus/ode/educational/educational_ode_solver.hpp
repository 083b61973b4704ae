#pragma once
// The equation solver through which the smart solver and solveOdeWithSteps
// ask for an explained ODE solution. It does not solve yet: every request
// answers Partial with nothing found (no solution is denied) and a fixed
// two-step explanation.
#include "solving/solvers/solver_result.hpp"

namespace quorvane::inline calculus {

struct EducationalODESolver {
  static bool can_solve(const Expression&) { return false; }
  static SolverResult solve(const Expression&, const Symbol&) { return SolverResult::partial({}); }
  static SolverResultWithSteps solve_with_explanation(const Expression& equation, const Symbol& variable);
  bool operator==(const EducationalODESolver&) const = default;
};

}  // namespace quorvane::calculus
