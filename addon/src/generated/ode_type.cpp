// The JavaScript class ODEType: the kind of an ODE with its display name.
// No constructor; objects come from ODEClassifier.
#include "conversions/ode_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_type {
namespace {

using W = JsODEType;

std::string to_string(const quorvane::ODEType& type) { return std::string(quorvane::ode_type_name(type)); }

const ClassRegistration registration{W::info, with_value_members<W>({
    method<W, &to_string>("toString"),
})};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_type
