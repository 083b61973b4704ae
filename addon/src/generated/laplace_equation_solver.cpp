// The JavaScript class LaplaceEquationSolver: a handle on the solver of Laplace's equation on the unit square
// by separation of variables. Scripts read its fixed answers; solving goes
// through the registry's own instances.
#include "conversions/separation_solver_members.hpp"

namespace quorvane_node::generated::laplace_equation_solver {
namespace {

const ClassRegistration registration{JsLaplaceEquationSolver::info, separation_solver_members<JsLaplaceEquationSolver>()};

}  // namespace
}  // namespace quorvane_node::generated::laplace_equation_solver
