// The JavaScript class CacheStats: the entry counts of an optimizer's caches. No
// constructor.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::cache_stats {
namespace {

const ClassRegistration registration{JsCacheStats::info, with_clone_member<JsCacheStats>({})};

}  // namespace
}  // namespace quorvane_node::generated::cache_stats
