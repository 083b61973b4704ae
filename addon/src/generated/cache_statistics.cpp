// The JavaScript class CacheStatistics: a snapshot of the process-wide result cache; the
// constructor gives the empty one.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::cache_statistics {
namespace {

using W = JsCacheStatistics;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::cache_statistics
