// The JavaScript class ExpSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::exp_simplification_strategy {
namespace {

const ClassRegistration registration{JsExpSimplificationStrategy::info,
                                     fixed_strategy_members<JsExpSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::exp_simplification_strategy
