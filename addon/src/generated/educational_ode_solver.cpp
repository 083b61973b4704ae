// The JavaScript class EducationalODESolver: reports that it cannot solve
// and explains so in two fixed steps.
#include "conversions/ode_wrappers.hpp"
#include "conversions/solver_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::educational_o_d_e_solver {
namespace {

using W = JsEducationalODESolver;
using quorvane::EducationalODESolver;
using quorvane::Expression;
using quorvane::Symbol;

// The library function is static, while a method entry passes the receiver first. The unnamed
// parameter absorbs that receiver, so the answer depends on the expression alone and not on the
// instance.
bool can_solve(const EducationalODESolver&, const Expression& e) { return EducationalODESolver::can_solve(e); }
// Takes and drops the receiver as can_solve does; the equation and variable keep their order.
quorvane::SolverResult solve(const EducationalODESolver&, const Expression& e, const Symbol& v) {
  return EducationalODESolver::solve(e, v);
}
quorvane::SolverResultWithSteps solve_with_explanation(const EducationalODESolver&, const Expression& e,
                                                       const Symbol& v) {
  return EducationalODESolver::solve_with_explanation(e, v);
}

// The argument strings leave out the receiver: solve has three C++ parameters but names two,
// equation and variable. Scripts can create instances because of the default_constructor entry.
const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &can_solve>("canSolve", "equation"),
    method<W, &solve>("solve", "equation, variable"),
    method<W, &solve_with_explanation>("solveWithExplanation", "equation, variable"),
}};

}  // namespace
}  // namespace quorvane_node::generated::educational_o_d_e_solver
