// The JavaScript class GpuAccelerator: the GPU-use decision of the CPU-only device, which
// answers no to everything.
#include "conversions/performance_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::gpu_accelerator {
namespace {

using W = JsGpuAccelerator;

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &perf::GpuAccelerator::get_capabilities>("getCapabilities"),
    method<W, &perf::GpuAccelerator::should_use_gpu>("shouldUseGpu", "operation, size"),
    method<W, &update_thresholds>("updateThresholds", "thresholds"),
}};

}  // namespace
}  // namespace quorvane_node::generated::gpu_accelerator
