// The JavaScript class SimplificationRegistry: a strategy registry of its
// own, answering which function names it holds.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::simplification_registry {
namespace {

using W = JsSimplificationRegistry;
using quorvane::SimplificationRegistry;

const ClassRegistration registration{W::info, {
    constructor<W, &SimplificationRegistry::new_registry>(),
    method<W, &SimplificationRegistry::has_strategy>("hasStrategy", "functionName"),
    method<W, &SimplificationRegistry::list_functions>("listFunctions"),
    method<W, &SimplificationRegistry::strategy_count>("strategyCount"),
}};

}  // namespace
}  // namespace quorvane_node::generated::simplification_registry
