// The JavaScript class ODEClassifier: the kind of a first- or second-order
// equation. Static methods only.
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_classifier {
namespace {

using C = quorvane::ODEClassifier;

const ClassRegistration registration{JsODEClassifier::info, {
    static_method<&C::classify_first_order>("classifyFirstOrder", "rhs, dependent, independent"),
    static_method<&C::classify_second_order>("classifySecondOrder", "equation, rhs, dependent, independent"),
}};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_classifier
