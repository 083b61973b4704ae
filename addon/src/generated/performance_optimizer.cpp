// The JavaScript class PerformanceOptimizer: a simplify cache and size tests of its own,
// from a copy of the configuration it is built with.
#include "conversions/js_expression.hpp"
#include "conversions/performance_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::performance_optimizer {
namespace {

using W = JsPerformanceOptimizer;

const ClassRegistration registration{W::info, {
    method<W, &perf::PerformanceOptimizer::cache_simplify>("cacheSimplify", "key, expression"),
    method<W, &perf::PerformanceOptimizer::cache_stats>("cacheStats"),
    constructor<W, &new_performance_optimizer>("config"),
    method<W, &perf::PerformanceOptimizer::get_cached_simplify>("getCachedSimplify", "key"),
    method<W, &perf::PerformanceOptimizer::should_use_parallel>("shouldUseParallel", "n"),
    method<W, &perf::PerformanceOptimizer::should_use_simd>("shouldUseSimd", "size"),
}};

}  // namespace
}  // namespace quorvane_node::generated::performance_optimizer
