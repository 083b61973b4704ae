// The JavaScript class GammaSimplificationStrategy: answers its own name. No
// constructor.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::gamma_simplification_strategy {
namespace {

const ClassRegistration registration{JsGammaSimplificationStrategy::info,
                                     fixed_strategy_members<JsGammaSimplificationStrategy>()};

}  // namespace
}  // namespace quorvane_node::generated::gamma_simplification_strategy
