// The JavaScript class ODESolution: a record that scripts can only copy
// and compare. No constructor.
#include "conversions/ode_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_solution {
namespace {

const ClassRegistration registration{JsODESolution::info, with_value_members<JsODESolution>({})};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_solution
