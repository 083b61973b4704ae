// The JavaScript class LinearFirstOrderSolver: registered under its name,
// without members; solveOde reaches the linear solver.
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::linear_first_order_solver {
namespace {

const ClassRegistration registration{JsLinearFirstOrderSolver::info, {}};

}  // namespace
}  // namespace quorvane_node::generated::linear_first_order_solver
