#pragma once
// The members of BackgroundCompute and PersistentCache objects and the free
// functions over the process-wide service and cache. Ids and keys arrive as
// signed 64-bit numbers and are used as the same 64 bits unsigned.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"
#include "performance/background_compute.hpp"
#include "performance/persistent_cache.hpp"

namespace quorvane_node::background_members {

using quorvane::BackgroundCompute;
using quorvane::BackgroundComputeStatistics;
using quorvane::ComputePriority;
using quorvane::ComputeResult;
using quorvane::Expression;
using quorvane::PersistentCache;

// ---- BackgroundCompute objects
BackgroundCompute new_background_compute();
std::uint64_t submit_task(BackgroundCompute& service, const Expression& e, const ComputePriority& priority,
                          double estimate);
std::optional<ComputeResult> get_result(const BackgroundCompute& service, std::int64_t id);
void precompute_common_expressions(BackgroundCompute& service);
void predict_and_precompute(BackgroundCompute& service, const Expression& e);
void stop_worker(BackgroundCompute& service);
void clear(BackgroundCompute& service);

// ---- PersistentCache objects
void cache_clear(PersistentCache& cache);
void cache_save(PersistentCache& cache);
std::optional<Expression> cache_get(PersistentCache& cache, std::int64_t key);
void cache_put(PersistentCache& cache, std::int64_t key, const Expression& e);

// ---- The process-wide service and cache
std::optional<ComputeResult> get_background_result(std::int64_t id);
std::optional<ComputeResult> get_background_result_by_expression(const Expression& e);
BackgroundComputeStatistics get_background_compute_statistics();
void clear_background_compute();
void predict_and_precompute_global(const Expression& e);
std::uint64_t submit_background_task(const Expression& e, const ComputePriority& priority, double estimate);
std::optional<Expression> get_persistent_cached_result(std::int64_t key);
void store_persistent_cached_result(std::int64_t key, const Expression& e);
void save_persistent_cache();
void clear_persistent_cache();

}  // namespace quorvane_node::background_members
