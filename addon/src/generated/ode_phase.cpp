// The JavaScript class ODEPhase: the phase of an explanation step. No
// constructor, and no operation returns one.
#include "conversions/ode_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_phase {
namespace {

const ClassRegistration registration{JsODEPhase::info, with_value_members<JsODEPhase>({})};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_phase
