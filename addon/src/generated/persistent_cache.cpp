// The JavaScript class PersistentCache: a cache of simplified expressions kept
// in a file. No constructor: scripts use the process-wide cache through
// the free functions.
#include "conversions/background_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/background_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::persistent_cache {
namespace {

namespace bm = background_members;

using W = JsPersistentCache;

const ClassRegistration registration{W::info, {
    method<W, &bm::cache_clear>("clear"),
    method<W, &bm::cache_save>("forceSave"),
    method<W, &bm::cache_get>("get", "key"),
    method<W, &bm::cache_put>("put", "key, expression"),
    method<W, &bm::cache_save>("saveToDisk"),
}};

}  // namespace
}  // namespace quorvane_node::generated::persistent_cache
