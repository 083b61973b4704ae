/*
 * Forwards script calls to two engine types, a background compute service and a persistent cache,
 * and keeps no state of its own. The functions come in two parallel sets: one works on an object
 * passed as the first argument, the other on the shared instance that a quorvane::global_ accessor
 * returns. An id therefore has to go back to the service that issued it: one from submit_task to
 * get_result on the same object, one from submit_background_task to get_background_result.
 */
#include "operations/background_members.hpp"

namespace quorvane_node::background_members {

namespace {
// The conversion wraps modulo 2^64 and rejects nothing: 5 stays 5 and -1 becomes
// 18446744073709551615. An id or key with its top bit set thus survives the trip through a signed
// parameter.
std::uint64_t as_unsigned(std::int64_t n) { return static_cast<std::uint64_t>(n); }
}  // namespace

BackgroundCompute new_background_compute() { return BackgroundCompute(); }

std::uint64_t submit_task(BackgroundCompute& service, const Expression& e, const ComputePriority& priority,
                          double estimate) {
  return service.submit_task(e, priority, estimate);
}

std::optional<ComputeResult> get_result(const BackgroundCompute& service, std::int64_t id) {
  return service.get_result(as_unsigned(id));
}

void precompute_common_expressions(BackgroundCompute& service) { service.precompute_common_expressions(); }
void predict_and_precompute(BackgroundCompute& service, const Expression& e) { service.predict_and_precompute(e); }
void stop_worker(BackgroundCompute& service) { service.stop_worker(); }
void clear(BackgroundCompute& service) { service.clear(); }

void cache_clear(PersistentCache& cache) { cache.clear(); }
// Saving is a separate request: cache_put only calls put and does not ask for a save itself.
void cache_save(PersistentCache& cache) { cache.save_to_disk(); }
std::optional<Expression> cache_get(PersistentCache& cache, std::int64_t key) { return cache.get(as_unsigned(key)); }
void cache_put(PersistentCache& cache, std::int64_t key, const Expression& e) { cache.put(as_unsigned(key), e); }

std::optional<ComputeResult> get_background_result(std::int64_t id) {
  return quorvane::global_background_compute().get_result(as_unsigned(id));
}
std::optional<ComputeResult> get_background_result_by_expression(const Expression& e) {
  return quorvane::global_background_compute().get_result_by_expression(e);
}
BackgroundComputeStatistics get_background_compute_statistics() {
  return quorvane::global_background_compute().get_statistics();
}
// Acts on the shared service, so results other callers submitted there are affected too.
void clear_background_compute() { quorvane::global_background_compute().clear(); }
void predict_and_precompute_global(const Expression& e) { quorvane::global_background_compute().predict_and_precompute(e); }
std::uint64_t submit_background_task(const Expression& e, const ComputePriority& priority, double estimate) {
  return quorvane::global_background_compute().submit_task(e, priority, estimate);
}

std::optional<Expression> get_persistent_cached_result(std::int64_t key) {
  return quorvane::global_persistent_cache().get(as_unsigned(key));
}
void store_persistent_cached_result(std::int64_t key, const Expression& e) {
  quorvane::global_persistent_cache().put(as_unsigned(key), e);
}
void save_persistent_cache() { quorvane::global_persistent_cache().save_to_disk(); }
void clear_persistent_cache() { quorvane::global_persistent_cache().clear(); }

}  // namespace quorvane_node::background_members
