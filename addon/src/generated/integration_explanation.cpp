// The JavaScript class IntegrationExplanation.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::integration_explanation {
namespace {

namespace im = integration_members;

using W = JsIntegrationExplanation;

// Splits the explanation of an integral into a static generate, which needs only an expression and
// a variable, and two readers that need an existing instance. generate binds straight to the
// engine class, while the readers go through helpers in integration_members.
const ClassRegistration registration{W::info, {
    static_method<&quorvane::IntegrationExplanation::generate>("generate", "expression, variable"),
    method<W, &im::explanation_steps>("steps"),
    method<W, &im::explanation_strategy>("strategyUsed"),
}};

}  // namespace
}  // namespace quorvane_node::generated::integration_explanation
