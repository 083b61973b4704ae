// The JavaScript class IntegrationByParts.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::integration_by_parts {
namespace {

namespace im = integration_members;

// Exposes integration by parts as static methods only, so no object carries state between calls.
// Script names and C++ names cross here: integrate runs try_by_parts on a whole expression, while
// tryByParts runs try_by_parts_with_context on a u and dv the caller has already split. Follow the
// function pointer, not the name, when changing one.
const ClassRegistration registration{JsIntegrationByParts::info, {
    static_method<&im::try_by_parts>("integrate", "expression, variable, depth"),
    static_method<&im::integrate_repeated>("integrateRepeated", "expression, variable, maxIterations"),
    static_method<&im::integrate_with_context>("integrateWithContext", "expression, variable, context, depth"),
    static_method<&im::is_good_u_choice>("isGoodUChoice", "expression, variable"),
    static_method<&im::try_by_parts_with_context>("tryByParts", "u, dv, variable, depth"),
}};

}  // namespace
}  // namespace quorvane_node::generated::integration_by_parts
