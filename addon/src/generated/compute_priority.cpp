// The JavaScript class ComputePriority: the priority level of a task. No
// constructor.
#include "conversions/background_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::compute_priority {
namespace {

using W = JsComputePriority;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::compute_priority
