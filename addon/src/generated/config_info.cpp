// The JavaScript class ConfigInfo: a snapshot of the process-wide configuration. No
// constructor.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::config_info {
namespace {

const ClassRegistration registration{JsConfigInfo::info, with_clone_member<JsConfigInfo>({})};

}  // namespace
}  // namespace quorvane_node::generated::config_info
