// The JavaScript class GpuStatistics: usage counters that stay zero.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::gpu_statistics {
namespace {

using W = JsGpuStatistics;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::gpu_statistics
