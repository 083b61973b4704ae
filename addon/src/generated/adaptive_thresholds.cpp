// The JavaScript class AdaptiveThresholds: the thresholds a profiler learns.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::adaptive_thresholds {
namespace {

using W = JsAdaptiveThresholds;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::adaptive_thresholds
