// The JavaScript class PersistentCacheConfig: the settings of a persistent
// cache, made with the defaults and the folder from the environment.
#include "conversions/background_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::persistent_cache_config {
namespace {

using W = JsPersistentCacheConfig;

const ClassRegistration registration{W::info, with_clone_member<W>({
    constructor<W, &quorvane::PersistentCacheConfig::defaults>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::persistent_cache_config
