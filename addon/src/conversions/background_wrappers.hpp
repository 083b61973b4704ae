/*
 * Declares the script classes for background computation and the persistent cache, one macro use
 * per class. Each use ties an engine type to its wrapper and to the two names of the class; the
 * members of the classes are not listed here.
 */
#pragma once
// The wrappers of the background computation service and the persistent
// cache, with their records.
#include "performance/background_compute.hpp"
#include "performance/persistent_cache.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// The arguments are the wrapper, the engine type it wraps, the class name and the lower-case form
// of that name. BackgroundComputeStatistics thus goes with background_compute_statistics, which is
// written out because the preprocessor cannot change letter case.
QUORVANE_VALUE_WRAPPER(JsBackgroundCompute, quorvane::BackgroundCompute, "BackgroundCompute", "background_compute")
QUORVANE_VALUE_WRAPPER(JsBackgroundComputeStatistics, quorvane::BackgroundComputeStatistics,
                       "BackgroundComputeStatistics", "background_compute_statistics")
QUORVANE_VALUE_WRAPPER(JsComputePriority, quorvane::ComputePriority, "ComputePriority", "compute_priority")
QUORVANE_VALUE_WRAPPER(JsComputeResult, quorvane::ComputeResult, "ComputeResult", "compute_result")
QUORVANE_VALUE_WRAPPER(JsComputeTask, quorvane::ComputeTask, "ComputeTask", "compute_task")
QUORVANE_VALUE_WRAPPER(JsPersistentCache, quorvane::PersistentCache, "PersistentCache", "persistent_cache")
QUORVANE_VALUE_WRAPPER(JsPersistentCacheConfig, quorvane::PersistentCacheConfig, "PersistentCacheConfig",
                       "persistent_cache_config")
QUORVANE_VALUE_WRAPPER(JsPersistentCacheEntry, quorvane::PersistentCacheEntry, "PersistentCacheEntry",
                       "persistent_cache_entry")
QUORVANE_VALUE_WRAPPER(JsPersistentCacheStatistics, quorvane::PersistentCacheStatistics,
                       "PersistentCacheStatistics", "persistent_cache_statistics")

}  // namespace quorvane_node
