// The JavaScript class PDESolverRegistry: the default registry of PDE
// solvers, with the types it serves and the number of solvers it holds.
#include "conversions/pde_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::p_d_e_solver_registry {
namespace {

using W = JsPDESolverRegistry;
using quorvane::PDESolverRegistry;

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &PDESolverRegistry::registered_types>("registeredTypes"),
    method<W, &PDESolverRegistry::solver_count>("solverCount"),
}};

}  // namespace
}  // namespace quorvane_node::generated::p_d_e_solver_registry
