// The JavaScript class SpecialProperties: the record of a special function. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::special_properties {
namespace {

const ClassRegistration registration{JsSpecialProperties::info, with_clone_member<JsSpecialProperties>({})};

}  // namespace
}  // namespace quorvane_node::generated::special_properties
