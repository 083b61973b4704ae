// The JavaScript class ODESolver: a registry of its own with solver
// settings.
#include "conversions/ode_wrappers.hpp"
#include "conversions/solver_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_solver {
namespace {

using W = JsODESolver;
using quorvane::ODESolver;

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &ODESolver::get_config>("config"),
    static_method<&ODESolver::with_config>("withConfig", "config"),
}};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_solver
