// The JavaScript class SystemSolver: the linear solver's answers, with a
// capability test that accepts every equation.
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/solver_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::system_solver {
namespace {

using W = JsSystemSolver;
using quorvane::Expression;
using quorvane::Symbol;

// Neither argument is read, so a true answer says nothing about whether solve will find a
// solution.
bool can_solve(const SystemSolver&, const Expression&) { return true; }
quorvane::SolverResult solve(const SystemSolver&, const Expression& equation, const Symbol& variable) {
  // A new LinearSolver is made for each call, so no solver state carries over from one equation to
  // the next.
  return quorvane::LinearSolver().solve(equation, variable);
}
// Takes the same path as solve, but returns the result together with its steps.
quorvane::SolverResultWithSteps solve_with_explanation(const SystemSolver&, const Expression& equation,
                                                       const Symbol& variable) {
  return quorvane::LinearSolver().solve_with_explanation(equation, variable);
}

// The three methods bind the free functions above, whose first parameter stands for the instance.
const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
    method<W, &can_solve>("canSolve", "equation"),
    method<W, &solve>("solve", "equation, variable"),
    method<W, &solve_with_explanation>("solveWithExplanation", "equation, variable"),
})};

}  // namespace
}  // namespace quorvane_node::generated::system_solver
