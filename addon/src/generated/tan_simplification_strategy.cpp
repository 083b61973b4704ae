// The JavaScript class TanSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::tan_simplification_strategy {
namespace {

const ClassRegistration registration{JsTanSimplificationStrategy::info,
                                     fixed_strategy_members<JsTanSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::tan_simplification_strategy
