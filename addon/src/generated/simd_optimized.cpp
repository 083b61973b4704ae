// The JavaScript class SimdOptimized: a registered name without members.
#include "conversions/performance_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::simd_optimized {
namespace {

const ClassRegistration registration{JsSimdOptimized::info, {}};

}  // namespace
}  // namespace quorvane_node::generated::simd_optimized
