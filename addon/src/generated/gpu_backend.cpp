// The JavaScript class GpuBackend: a back-end kind. No constructor, and nothing returns one.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::gpu_backend {
namespace {

const ClassRegistration registration{JsGpuBackend::info, with_value_members<JsGpuBackend>({})};

}  // namespace
}  // namespace quorvane_node::generated::gpu_backend
