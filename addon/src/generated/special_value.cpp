// The JavaScript class SpecialValue: a known value of a function. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::special_value {
namespace {

const ClassRegistration registration{JsSpecialValue::info, with_clone_member<JsSpecialValue>({})};

}  // namespace
}  // namespace quorvane_node::generated::special_value
