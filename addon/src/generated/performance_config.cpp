// The JavaScript class PerformanceConfig: the thresholds and switches of the performance
// runtime, with the default from the constructor and the four presets.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::performance_config {
namespace {

using W = JsPerformanceConfig;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
    static_method<&perf::for_binding>("forBinding", "context"),
    static_method<&perf::PerformanceConfig::native_optimized>("nativeOptimized"),
    static_method<&perf::PerformanceConfig::nodejs_optimized>("nodejsOptimized"),
    static_method<&perf::PerformanceConfig::python_optimized>("pythonOptimized"),
    static_method<&perf::PerformanceConfig::wasm_optimized>("wasmOptimized"),
})};

}  // namespace
}  // namespace quorvane_node::generated::performance_config
