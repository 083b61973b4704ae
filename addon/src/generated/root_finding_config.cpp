// The JavaScript class RootFindingConfig: the shared settings of root
// finding, always made with their defaults (arguments are ignored).
#include "conversions/root_finding_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::root_finding_config {
namespace {

using W = JsRootFindingConfig;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::root_finding_config
