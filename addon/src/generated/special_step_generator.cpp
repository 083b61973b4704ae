// The JavaScript class SpecialStepGenerator: registered under its name,
// without members.
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::special_step_generator {
namespace {

const ClassRegistration registration{JsSpecialStepGenerator::info, {}};

}  // namespace
}  // namespace quorvane_node::generated::special_step_generator
