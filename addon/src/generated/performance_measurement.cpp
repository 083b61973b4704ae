// The JavaScript class PerformanceMeasurement: one timed operation. No constructor, and
// nothing returns one.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::performance_measurement {
namespace {

const ClassRegistration registration{JsPerformanceMeasurement::info, with_clone_member<JsPerformanceMeasurement>({})};

}  // namespace
}  // namespace quorvane_node::generated::performance_measurement
