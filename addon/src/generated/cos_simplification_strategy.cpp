// The JavaScript class CosSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::cos_simplification_strategy {
namespace {

const ClassRegistration registration{JsCosSimplificationStrategy::info,
                                     fixed_strategy_members<JsCosSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::cos_simplification_strategy
