// The JavaScript class LogarithmSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::logarithm_simplification_strategy {
namespace {

const ClassRegistration registration{JsLogarithmSimplificationStrategy::info,
                                     fixed_strategy_members<JsLogarithmSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::logarithm_simplification_strategy
