// The JavaScript class Version: an extension version. No constructor, and nothing returns one.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::version {
namespace {

const ClassRegistration registration{JsVersion::info, with_value_members<JsVersion>({})};

}  // namespace
}  // namespace quorvane_node::generated::version
