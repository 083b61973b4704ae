// The JavaScript class ElementaryProperties: the record of an elementary function. No
// constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::elementary_properties {
namespace {

const ClassRegistration registration{JsElementaryProperties::info, with_clone_member<JsElementaryProperties>({})};

}  // namespace
}  // namespace quorvane_node::generated::elementary_properties
