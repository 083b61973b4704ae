// The JavaScript class AbsSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::abs_simplification_strategy {
namespace {

const ClassRegistration registration{JsAbsSimplificationStrategy::info,
                                     fixed_strategy_members<JsAbsSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::abs_simplification_strategy
