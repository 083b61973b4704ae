// The JavaScript class SmartEquationSolver: classifies an equation and
// hands it to the matching solver, explaining the choice.
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/solver_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::smart_equation_solver {
namespace {

using W = JsSmartEquationSolver;
using quorvane::SmartEquationSolver;

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &SmartEquationSolver::solve>("solve", "equation"),
    method<W, &SmartEquationSolver::solve_with_equation>("solveWithEquation", "equation, variable"),
}};

}  // namespace
}  // namespace quorvane_node::generated::smart_equation_solver
