// The JavaScript class ConstantOfIntegration: the kind of a constant of
// integration. Nothing returns one. No constructor.
#include "conversions/integration_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::constant_of_integration {
namespace {

using W = JsConstantOfIntegration;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::constant_of_integration
