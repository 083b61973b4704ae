// The JavaScript class PersistentCacheStatistics: a record a script can make
// and copy.
#include "conversions/background_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::persistent_cache_statistics {
namespace {

using W = JsPersistentCacheStatistics;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::persistent_cache_statistics
