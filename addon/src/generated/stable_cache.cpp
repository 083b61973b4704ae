// The JavaScript class StableCache: three static methods over the calling thread's
// stable cache, whose hit and miss counters the whole process shares.
#include "conversions/js_expression.hpp"
#include "conversions/performance_wrappers.hpp"
#include "performance/stable_cache.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::stable_cache {
namespace {

const ClassRegistration registration{JsStableCache::info, {
    static_method<&perf::stable_cache::get>("get", "key"),
    static_method<&perf::stable_cache::stats>("stats"),
    static_method<&perf::stable_cache::store>("store", "key, expression"),
}};

}  // namespace
}  // namespace quorvane_node::generated::stable_cache
