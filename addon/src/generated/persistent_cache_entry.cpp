// The JavaScript class PersistentCacheEntry: one entry of a persistent cache.
// No constructor.
#include "conversions/background_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::persistent_cache_entry {
namespace {

using W = JsPersistentCacheEntry;

const ClassRegistration registration{W::info, with_clone_member<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::persistent_cache_entry
