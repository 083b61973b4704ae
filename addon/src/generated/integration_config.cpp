// The JavaScript class IntegrationConfig.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::integration_config {
namespace {

namespace im = integration_members;

// Lets scripts create a configuration without arguments and copy it. The list handed to
// with_clone_member holds just the default constructor, so no setter or reader is declared in it.
const ClassRegistration registration{JsIntegrationConfig::info, with_clone_member<JsIntegrationConfig>({
    default_constructor<JsIntegrationConfig>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::integration_config
