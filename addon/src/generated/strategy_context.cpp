// The JavaScript class StrategyContext.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::strategy_context {
namespace {

namespace im = integration_members;

using W = JsStrategyContext;

// Both queries are free functions from integration_members, not member functions of the context
// class, so their answers are changed there. The context itself is built without arguments, and
// isActive needs the strategy to ask about.
const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
    method<W, &im::context_depth>("depth"),
    method<W, &im::context_is_active>("isActive", "strategy"),
})};

}  // namespace
}  // namespace quorvane_node::generated::strategy_context
