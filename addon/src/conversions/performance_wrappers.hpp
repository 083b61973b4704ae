/*
 * Declares the wrapper types for the performance runtime and adds three small free functions over
 * its native classes. Two of these functions forward a change to the object they are given, and
 * the third builds an optimizer from a configuration. The perf alias shortens the native names
 * and, being declared at namespace level in a header, is visible in quorvane_node to every file
 * that includes this one.
 */
#pragma once
// The wrappers of the performance runtime's classes: configuration and
// presets, optimizer and caches, profiler and the GPU decision, and the
// records they report.
#include "performance/global_config.hpp"
#include "performance/gpu_acceleration.hpp"
#include "performance/optimizer.hpp"
#include "performance/performance_records.hpp"
#include "performance/profiler.hpp"
#include "functions/extensibility/extension_records.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

namespace perf = quorvane::performance;

// Most native types here come from perf, but Version and CompatibilityInfo belong to quorvane
// itself and need the longer prefix. The last string again splits each capital: StableSIMD gives
// stable_s_i_m_d, whereas SimdOptimized gives simd_optimized.
QUORVANE_VALUE_WRAPPER(JsPerformanceConfig, perf::PerformanceConfig, "PerformanceConfig", "performance_config")
QUORVANE_VALUE_WRAPPER(JsBindingContext, perf::BindingContext, "BindingContext", "binding_context")
QUORVANE_VALUE_WRAPPER(JsAdaptiveThresholds, perf::AdaptiveThresholds, "AdaptiveThresholds", "adaptive_thresholds")
QUORVANE_VALUE_WRAPPER(JsConfigInfo, perf::ConfigInfo, "ConfigInfo", "config_info")
QUORVANE_VALUE_WRAPPER(JsAdaptiveConfig, perf::AdaptiveConfig, "AdaptiveConfig", "adaptive_config")
QUORVANE_VALUE_WRAPPER(JsVersion, quorvane::Version, "Version", "version")
QUORVANE_VALUE_WRAPPER(JsCompatibilityInfo, quorvane::CompatibilityInfo, "CompatibilityInfo", "compatibility_info")
QUORVANE_VALUE_WRAPPER(JsComplexityEstimate, perf::ComplexityEstimate, "ComplexityEstimate", "complexity_estimate")

QUORVANE_VALUE_WRAPPER(JsPerformanceOptimizer, perf::PerformanceOptimizer, "PerformanceOptimizer",
                       "performance_optimizer")
QUORVANE_VALUE_WRAPPER(JsCacheStats, perf::CacheStats, "CacheStats", "cache_stats")
QUORVANE_VALUE_WRAPPER(JsCacheStatistics, perf::CacheStatistics, "CacheStatistics", "cache_statistics")
QUORVANE_VALUE_WRAPPER(JsSimdStatistics, perf::SimdStatistics, "SimdStatistics", "simd_statistics")
QUORVANE_VALUE_WRAPPER(JsParallelStatistics, perf::ParallelStatistics, "ParallelStatistics", "parallel_statistics")
QUORVANE_STATIC_CLASS(JsStableCache, "StableCache", "stable_cache")
QUORVANE_STATIC_CLASS(JsSimdOptimized, "SimdOptimized", "simd_optimized")
QUORVANE_STATIC_CLASS(JsStableMatrix, "StableMatrix", "stable_matrix")
QUORVANE_STATIC_CLASS(JsStableSIMD, "StableSIMD", "stable_s_i_m_d")

QUORVANE_VALUE_WRAPPER(JsRuntimeProfiler, perf::RuntimeProfiler, "RuntimeProfiler", "runtime_profiler")
QUORVANE_VALUE_WRAPPER(JsProfilerStatistics, perf::ProfilerStatistics, "ProfilerStatistics", "profiler_statistics")
QUORVANE_VALUE_WRAPPER(JsPerformanceMeasurement, perf::PerformanceMeasurement, "PerformanceMeasurement",
                       "performance_measurement")
QUORVANE_VALUE_WRAPPER(JsPerformanceMetrics, perf::PerformanceMetrics, "PerformanceMetrics", "performance_metrics")

QUORVANE_VALUE_WRAPPER(JsGpuAccelerator, perf::GpuAccelerator, "GpuAccelerator", "gpu_accelerator")
QUORVANE_VALUE_WRAPPER(JsGpuBackend, perf::GpuBackend, "GpuBackend", "gpu_backend")
QUORVANE_VALUE_WRAPPER(JsGpuCapabilities, perf::GpuCapabilities, "GpuCapabilities", "gpu_capabilities")
QUORVANE_VALUE_WRAPPER(JsGpuOperation, perf::GpuOperation, "GpuOperation", "gpu_operation")
QUORVANE_VALUE_WRAPPER(JsGpuStatistics, perf::GpuStatistics, "GpuStatistics", "gpu_statistics")
QUORVANE_VALUE_WRAPPER(JsGpuThresholds, perf::GpuThresholds, "GpuThresholds", "gpu_thresholds")

// Members whose native operation changes its receiver.
inline void record_measurement(perf::RuntimeProfiler& self, const perf::PerformanceMeasurement& measurement) {
  // The receiver is a non-const reference, so the measurement is recorded in the caller's own
  // profiler; taking it by value would change a copy that is dropped on return.
  self.record_measurement(measurement);
}
// Changes the accelerator it is given, for which the reference must stay non-const; the thresholds
// are only read through theirs.
inline void update_thresholds(perf::GpuAccelerator& self, const perf::GpuThresholds& thresholds) {
  self.update_thresholds(thresholds);
}
// A plain function stands in for the constructor because C++ gives no way to take a constructor's
// address, and the member templates of this layer take function addresses.
inline perf::PerformanceOptimizer new_performance_optimizer(const perf::PerformanceConfig& config) {
  // The optimizer is returned by value, so the caller owns it outright.
  return perf::PerformanceOptimizer(config);
}

}  // namespace quorvane_node
