// The JavaScript class QuadraticSolver: a·x² + b·x + c = 0 by the formula.
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/solver_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::quadratic_solver {
namespace {

using W = JsQuadraticSolver;
using quorvane::QuadraticSolver;

// Each script name is paired with a member function given as a template argument, so renaming a
// solver method in C++ stops this from compiling, while editing a quoted name changes what scripts
// must call.
const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
    method<W, &QuadraticSolver::can_solve>("canSolve", "equation"),
    method<W, &QuadraticSolver::solve>("solve", "equation, variable"),
    method<W, &QuadraticSolver::solve_with_explanation>("solveWithExplanation", "equation, variable"),
})};

}  // namespace
}  // namespace quorvane_node::generated::quadratic_solver
