#pragma once
// The wrappers of the equation solvers and their records: outcomes,
// settings and errors, equation types, and the solver classes.
#include "solving/equation_analyzer.hpp"
#include "solving/smart_equation_solver.hpp"
#include "solving/solvers/linear.hpp"
#include "solving/solvers/matrix_equations.hpp"
#include "solving/solvers/quadratic.hpp"
#include "solving/solvers/solver_result.hpp"
#include "conversions/step_wrappers.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// The solver of the JavaScript class SystemSolver: the linear solve under
// another name, with a capability test that accepts everything.
struct SystemSolver {
  bool operator==(const SystemSolver&) const = default;
};

QUORVANE_VALUE_WRAPPER(JsSolverResult, quorvane::SolverResult, "SolverResult", "solver_result")
QUORVANE_VALUE_WRAPPER(JsSolverConfig, quorvane::SolverConfig, "SolverConfig", "solver_config")
QUORVANE_VALUE_WRAPPER(JsSolverError, quorvane::SolverError, "SolverError", "solver_error")
QUORVANE_VALUE_WRAPPER(JsEquationType, quorvane::EquationType, "EquationType", "equation_type")
QUORVANE_STATIC_CLASS(JsEquationAnalyzer, "EquationAnalyzer", "equation_analyzer")
QUORVANE_VALUE_WRAPPER(JsLinearSolver, quorvane::LinearSolver, "LinearSolver", "linear_solver")
QUORVANE_VALUE_WRAPPER(JsSystemSolver, SystemSolver, "SystemSolver", "system_solver")
QUORVANE_VALUE_WRAPPER(JsQuadraticSolver, quorvane::QuadraticSolver, "QuadraticSolver", "quadratic_solver")
QUORVANE_VALUE_WRAPPER(JsMatrixEquationSolver, quorvane::MatrixEquationSolver, "MatrixEquationSolver",
                       "matrix_equation_solver")
QUORVANE_VALUE_WRAPPER(JsSmartEquationSolver, quorvane::SmartEquationSolver, "SmartEquationSolver",
                       "smart_equation_solver")

}  // namespace quorvane_node
