// The JavaScript class EducationalPDESolver: decides whether an equation
// is a PDE and solves it through its own registry, explaining each stage.
#include "conversions/pde_wrappers.hpp"
#include "conversions/solver_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::educational_p_d_e_solver {
namespace {

using W = JsEducationalPDESolver;
using quorvane::EducationalPDESolver;

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &EducationalPDESolver::is_pde>("canSolve", "equation"),
    method<W, &EducationalPDESolver::solve>("solve", "equation, variable"),
    method<W, &EducationalPDESolver::solve_with_explanation>("solveWithExplanation", "equation, variable"),
}};

}  // namespace
}  // namespace quorvane_node::generated::educational_p_d_e_solver
