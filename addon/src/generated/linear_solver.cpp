// The JavaScript class LinearSolver: a·x + b = 0 by isolation.
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/solver_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::linear_solver {
namespace {

using W = JsLinearSolver;
using quorvane::LinearSolver;

// Binds the engine's linear solver directly to script methods. An instance comes from the plain
// constructor or from the static newFast, and either kind offers the same methods. canSolve looks
// at the equation alone, whereas both solving calls also need the variable.
const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
    static_method<&LinearSolver::new_fast>("newFast"),
    method<W, &LinearSolver::can_solve>("canSolve", "equation"),
    method<W, &LinearSolver::solve>("solve", "equation, variable"),
    method<W, &LinearSolver::solve_with_explanation>("solveWithExplanation", "equation, variable"),
})};

}  // namespace
}  // namespace quorvane_node::generated::linear_solver
