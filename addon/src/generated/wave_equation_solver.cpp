// The JavaScript class WaveEquationSolver: a handle on the solver of the wave equation u_tt = u_xx
// by separation of variables. Scripts read its fixed answers; solving goes
// through the registry's own instances.
#include "conversions/separation_solver_members.hpp"

namespace quorvane_node::generated::wave_equation_solver {
namespace {

const ClassRegistration registration{JsWaveEquationSolver::info, separation_solver_members<JsWaveEquationSolver>()};

}  // namespace
}  // namespace quorvane_node::generated::wave_equation_solver
