// The JavaScript class SinSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::sin_simplification_strategy {
namespace {

const ClassRegistration registration{JsSinSimplificationStrategy::info,
                                     fixed_strategy_members<JsSinSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::sin_simplification_strategy
