// The JavaScript class RuntimeProfiler: a profiler of its own, with its measurement log and
// learned thresholds.
#include "conversions/performance_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::runtime_profiler {
namespace {

using W = JsRuntimeProfiler;

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &perf::RuntimeProfiler::get_statistics>("getStatistics"),
    method<W, &perf::RuntimeProfiler::get_thresholds>("getThresholds"),
    method<W, &record_measurement>("recordMeasurement", "measurement"),
}};

}  // namespace
}  // namespace quorvane_node::generated::runtime_profiler
