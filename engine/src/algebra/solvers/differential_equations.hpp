#pragma once
// Where equation solving meets differential equations. The ODE entries
// report NotImplemented for "differential equation solving" until their
// solvers exist; the PDE entry never fails.
#include "algebra/solvers/solver_result.hpp"
#include "core/math_error.hpp"

namespace quorvane {

inline constexpr const char* kDifferentialEquationFeature = "differential equation solving";

// The first-order ODE solvers tried in turn for the dependent and the
// independent variable.
MathResult<SolverResult> solve_ode(const Expression& equation, const Symbol& dependent, const Symbol& independent);
// The educational ODE explanation.
MathResult<SolverResultWithSteps> solve_ode_with_steps(const Expression& equation, const Symbol& variable);
// The educational PDE classification and solution of the process-wide
// EducationalPDESolver.
MathResult<SolverResultWithSteps> solve_pde_with_steps(const Expression& equation, const Symbol& variable);

}  // namespace quorvane
