// The JavaScript class IntegrationMethods.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::integration_methods {
namespace {

namespace im = integration_members;

// Offers two integration techniques as static calls, so a script needs no instance. Both take just
// an expression and a variable; unlike the members of IntegrationByParts, they let the caller pass
// no depth, iteration limit or context.
const ClassRegistration registration{JsIntegrationMethods::info, {
    static_method<&im::by_parts>("byParts", "expression, variable"),
    static_method<&im::substitution>("substitution", "expression, variable"),
}};

}  // namespace
}  // namespace quorvane_node::generated::integration_methods
