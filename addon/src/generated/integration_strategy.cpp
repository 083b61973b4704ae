// The JavaScript class IntegrationStrategy.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::integration_strategy {
namespace {

namespace im = integration_members;

// Registers the strategy type through with_value_members rather than with_clone_member, so scripts
// can compare instances as well as copy them. The list itself is empty and adds no constructor.
const ClassRegistration registration{JsIntegrationStrategy::info, with_value_members<JsIntegrationStrategy>({})};

}  // namespace
}  // namespace quorvane_node::generated::integration_strategy
