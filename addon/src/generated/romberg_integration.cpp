// The JavaScript class RombergIntegration.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::romberg_integration {
namespace {

namespace im = integration_members;

// The constructor is the sole entry and new_romberg_integration builds the object from one
// argument. The list is passed without with_clone_member, unlike the tables that ask for it.
const ClassRegistration registration{JsRombergIntegration::info, {
    constructor<JsRombergIntegration, &im::new_romberg_integration>("value"),
}};

}  // namespace
}  // namespace quorvane_node::generated::romberg_integration
