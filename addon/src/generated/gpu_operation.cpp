// The JavaScript class GpuOperation: an operation kind. No constructor, and nothing returns
// one.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::gpu_operation {
namespace {

const ClassRegistration registration{JsGpuOperation::info, with_value_members<JsGpuOperation>({})};

}  // namespace
}  // namespace quorvane_node::generated::gpu_operation
