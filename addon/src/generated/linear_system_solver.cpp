// The JavaScript class LinearSystemSolver: x′ = A·x by eigenpairs, with
// optional initial values. No constructor.
#include "conversions/matrix_wrappers.hpp"
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::linear_system_solver {
namespace {

using W = JsLinearSystemSolver;
using quorvane::LinearSystemSolver;

const ClassRegistration registration{W::info, {
    method<W, &LinearSystemSolver::solve>("solve", "matrix, variable, initialConditions"),
    method<W, &LinearSystemSolver::solve_2x2>("solve2x2", "a11, a12, a21, a22, variable"),
}};

}  // namespace
}  // namespace quorvane_node::generated::linear_system_solver
