// The JavaScript class PerformanceMetrics: a snapshot of the process-wide configuration and
// result cache. No constructor.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::performance_metrics {
namespace {

const ClassRegistration registration{JsPerformanceMetrics::info, with_clone_member<JsPerformanceMetrics>({})};

}  // namespace
}  // namespace quorvane_node::generated::performance_metrics
