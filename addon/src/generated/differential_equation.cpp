// The JavaScript class DifferentialEquation: a record that scripts can
// only copy. No constructor.
#include "conversions/ode_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::differential_equation {
namespace {

const ClassRegistration registration{JsDifferentialEquation::info, with_clone_member<JsDifferentialEquation>({})};

}  // namespace
}  // namespace quorvane_node::generated::differential_equation
