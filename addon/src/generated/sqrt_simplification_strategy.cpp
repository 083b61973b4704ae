// The JavaScript class SqrtSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::sqrt_simplification_strategy {
namespace {

const ClassRegistration registration{JsSqrtSimplificationStrategy::info,
                                     fixed_strategy_members<JsSqrtSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::sqrt_simplification_strategy
