// The JavaScript class NaturalLogSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::natural_log_simplification_strategy {
namespace {

const ClassRegistration registration{JsNaturalLogSimplificationStrategy::info,
                                     fixed_strategy_members<JsNaturalLogSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::natural_log_simplification_strategy
