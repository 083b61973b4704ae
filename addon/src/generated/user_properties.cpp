// The JavaScript class UserProperties: the record of a user-defined function. No
// constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::user_properties {
namespace {

const ClassRegistration registration{JsUserProperties::info, with_clone_member<JsUserProperties>({})};

}  // namespace
}  // namespace quorvane_node::generated::user_properties
