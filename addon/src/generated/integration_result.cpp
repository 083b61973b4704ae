// The JavaScript class IntegrationResult.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::integration_result {
namespace {

namespace im = integration_members;

// Registers the result type with an empty member list wrapped by with_clone_member. No constructor
// is listed, so a script cannot build one with new from this registration.
const ClassRegistration registration{JsIntegrationResult::info, with_clone_member<JsIntegrationResult>({})};

}  // namespace
}  // namespace quorvane_node::generated::integration_result
