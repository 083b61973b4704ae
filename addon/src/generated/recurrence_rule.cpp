// The JavaScript class RecurrenceRule: a named relation between values of a special
// function. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::recurrence_rule {
namespace {

const ClassRegistration registration{JsRecurrenceRule::info, with_clone_member<JsRecurrenceRule>({})};

}  // namespace
}  // namespace quorvane_node::generated::recurrence_rule
