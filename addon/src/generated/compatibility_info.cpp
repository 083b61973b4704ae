// The JavaScript class CompatibilityInfo: what an extension needs and provides. No
// constructor, and nothing returns one.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::compatibility_info {
namespace {

const ClassRegistration registration{JsCompatibilityInfo::info, with_clone_member<JsCompatibilityInfo>({})};

}  // namespace
}  // namespace quorvane_node::generated::compatibility_info
