/*
 * Declares the wrapper types for the PDE part of the engine, all of them through the value macro,
 * so each one names a native type. The heat, wave and Laplace solver wrappers are the ones meant
 * for separation_solver_members, which builds one member table from W::Value. For that to compile,
 * each of those native solvers has to offer with_max_terms, can_solve, description, name and
 * priority. The remaining wrappers are independent of one another, and their order carries no
 * meaning.
 */
#pragma once
// The wrappers of the PDE records and solvers: the equation record and its
// answers, the method of characteristics' records, boundary conditions,
// solutions, the three separation solvers, the registry and the explaining
// solver.
#include "calculus/pde/boundary_condition.hpp"
#include "calculus/pde/educational/educational_pde_solver.hpp"
#include "calculus/pde/method_of_characteristics.hpp"
#include "calculus/pde/pde.hpp"
#include "calculus/pde/pde_solution.hpp"
#include "calculus/pde/solver_registry.hpp"
#include "calculus/pde/standard/models.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// The snake-case name follows the capitals of the JavaScript name, so the two spellings used here
// give different results: Pde and PdeType become pde and pde_type, while PDESolution becomes
// p_d_e_solution. Copying a line from one group to the other without respelling the last string
// breaks that pattern.
QUORVANE_VALUE_WRAPPER(JsPde, quorvane::Pde, "Pde", "pde")
QUORVANE_VALUE_WRAPPER(JsPdeType, quorvane::PdeType, "PdeType", "pde_type")
QUORVANE_VALUE_WRAPPER(JsPdeOrder, quorvane::PdeOrder, "PdeOrder", "pde_order")
QUORVANE_VALUE_WRAPPER(JsPdeLinearity, quorvane::PdeLinearity, "PdeLinearity", "pde_linearity")
QUORVANE_VALUE_WRAPPER(JsPdeCoefficients, quorvane::PdeCoefficients, "PdeCoefficients", "pde_coefficients")
QUORVANE_VALUE_WRAPPER(JsCharacteristicSolution, quorvane::CharacteristicSolution, "CharacteristicSolution",
                       "characteristic_solution")
QUORVANE_VALUE_WRAPPER(JsCharacteristicsError, quorvane::CharacteristicsError, "CharacteristicsError",
                       "characteristics_error")

QUORVANE_VALUE_WRAPPER(JsBoundaryCondition, quorvane::BoundaryCondition, "BoundaryCondition", "boundary_condition")
QUORVANE_VALUE_WRAPPER(JsBoundaryLocation, quorvane::BoundaryLocation, "BoundaryLocation", "boundary_location")

QUORVANE_VALUE_WRAPPER(JsPDESolution, quorvane::PDESolution, "PDESolution", "p_d_e_solution")
QUORVANE_VALUE_WRAPPER(JsSolutionMetadata, quorvane::SolutionMetadata, "SolutionMetadata", "solution_metadata")
QUORVANE_VALUE_WRAPPER(JsSeparatedSolution, quorvane::SeparatedSolution, "SeparatedSolution", "separated_solution")
QUORVANE_VALUE_WRAPPER(JsLaplaceSolution, quorvane::LaplaceSolution, "LaplaceSolution", "laplace_solution")
QUORVANE_VALUE_WRAPPER(JsWaveSolution, quorvane::WaveSolution, "WaveSolution", "wave_solution")

QUORVANE_VALUE_WRAPPER(JsHeatEquationSolver, quorvane::HeatEquationSolver, "HeatEquationSolver",
                       "heat_equation_solver")
QUORVANE_VALUE_WRAPPER(JsWaveEquationSolver, quorvane::WaveEquationSolver, "WaveEquationSolver",
                       "wave_equation_solver")
QUORVANE_VALUE_WRAPPER(JsLaplaceEquationSolver, quorvane::LaplaceEquationSolver, "LaplaceEquationSolver",
                       "laplace_equation_solver")
QUORVANE_VALUE_WRAPPER(JsPDESolverRegistry, quorvane::PDESolverRegistry, "PDESolverRegistry",
                       "p_d_e_solver_registry")
QUORVANE_VALUE_WRAPPER(JsEducationalPDESolver, quorvane::EducationalPDESolver, "EducationalPDESolver",
                       "educational_p_d_e_solver")

}  // namespace quorvane_node
