// The JavaScript class GpuCapabilities: what a device offers. No constructor.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::gpu_capabilities {
namespace {

const ClassRegistration registration{JsGpuCapabilities::info, with_clone_member<JsGpuCapabilities>({})};

}  // namespace
}  // namespace quorvane_node::generated::gpu_capabilities
