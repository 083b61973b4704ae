// The JavaScript class AdaptiveSimpson.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::adaptive_simpson {
namespace {

namespace im = integration_members;

// The table holds the constructor alone, so scripts can create the object without arguments but
// get no methods here, nor the member that with_clone_member adds elsewhere.
const ClassRegistration registration{JsAdaptiveSimpson::info, {
    default_constructor<JsAdaptiveSimpson>(),
}};

}  // namespace
}  // namespace quorvane_node::generated::adaptive_simpson
