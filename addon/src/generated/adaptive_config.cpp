// The JavaScript class AdaptiveConfig: tolerances of an adaptive strategy, with their
// defaults; nothing reads them.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::adaptive_config {
namespace {

using W = JsAdaptiveConfig;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::adaptive_config
