// The JavaScript class ThreeTermRecurrence: the recurrence and first two members of an
// orthogonal family. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::three_term_recurrence {
namespace {

const ClassRegistration registration{JsThreeTermRecurrence::info, with_clone_member<JsThreeTermRecurrence>({})};

}  // namespace
}  // namespace quorvane_node::generated::three_term_recurrence
