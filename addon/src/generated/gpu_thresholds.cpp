// The JavaScript class GpuThresholds: the smallest sizes of operations 0, 1 and 2.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::gpu_thresholds {
namespace {

using W = JsGpuThresholds;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::gpu_thresholds
