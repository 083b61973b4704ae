// The JavaScript class ProfilerStatistics: what a profiler reports. No constructor.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::profiler_statistics {
namespace {

const ClassRegistration registration{JsProfilerStatistics::info, with_clone_member<JsProfilerStatistics>({})};

}  // namespace
}  // namespace quorvane_node::generated::profiler_statistics
