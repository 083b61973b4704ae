// The JavaScript class HeatEquationSolver: a handle on the solver of the heat equation u_t = u_xx
// by separation of variables. Scripts read its fixed answers; solving goes
// through the registry's own instances.
#include "conversions/separation_solver_members.hpp"

namespace quorvane_node::generated::heat_equation_solver {
namespace {

const ClassRegistration registration{JsHeatEquationSolver::info, separation_solver_members<JsHeatEquationSolver>()};

}  // namespace
}  // namespace quorvane_node::generated::heat_equation_solver
