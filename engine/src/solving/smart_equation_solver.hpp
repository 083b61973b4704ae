#pragma once
// The solver that picks its method: it classifies the equation, says what
// it found and which solver it chose, and hands the equation on. The
// explanation is its own steps followed by the chosen solver's.
#include "solving/solvers/solver_result.hpp"
#include "core/math_error.hpp"

namespace quorvane::inline solving {

class SmartEquationSolver {
 public:
  // lhs = rhs is classified and solved as lhs − rhs = 0. Only the
  // differential-equation types can fail, while their solvers are missing.
  MathResult<SolverResultWithSteps> solve_with_equation(const Expression& equation, const Symbol& variable) const;
  // Solves for the alphabetically first symbol name of the equation; an
  // equation without symbols has no solution and an empty explanation.
  MathResult<SolverResultWithSteps> solve(const Expression& equation) const;
};

}  // namespace quorvane::solving
