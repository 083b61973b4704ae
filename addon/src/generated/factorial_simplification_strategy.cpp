// The JavaScript class FactorialSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::factorial_simplification_strategy {
namespace {

const ClassRegistration registration{JsFactorialSimplificationStrategy::info,
                                     fixed_strategy_members<JsFactorialSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::factorial_simplification_strategy
