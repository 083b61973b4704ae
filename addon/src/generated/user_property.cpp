// The JavaScript class UserProperty: one stated property of a user-defined function.
// No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::user_property {
namespace {

const ClassRegistration registration{JsUserProperty::info, with_clone_member<JsUserProperty>({})};

}  // namespace
}  // namespace quorvane_node::generated::user_property
