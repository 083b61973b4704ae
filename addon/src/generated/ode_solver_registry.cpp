// The JavaScript class ODESolverRegistry: a fresh registry of first-order
// solvers for the script to hold.
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_solver_registry {
namespace {

const ClassRegistration registration{JsODESolverRegistry::info, {
    default_constructor<JsODESolverRegistry>(),
}};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_solver_registry
