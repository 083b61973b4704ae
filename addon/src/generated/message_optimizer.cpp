// The JavaScript class MessageOptimizer: the canned step lists. Static
// methods only.
#include "conversions/message_wrappers.hpp"
#include "conversions/step_wrappers.hpp"
#include "educational/message_optimizer.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::message_optimizer {
namespace {

namespace o = quorvane::MessageOptimizer;

const ClassRegistration registration{JsMessageOptimizer::info, {
    static_method<&o::get_optimized_message>("getOptimizedMessage", "key"),
    static_method<&o::precompute_common_messages>("precomputeCommonMessages"),
}};

}  // namespace
}  // namespace quorvane_node::generated::message_optimizer
