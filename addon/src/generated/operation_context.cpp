// The JavaScript class OperationContext: the three presets of an
// educational operation. No constructor; the level is the low eight bits
// of the number given.
#include "conversions/education_wrappers.hpp"
#include "conversions/message_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::operation_context {
namespace {

using W = JsOperationContext;
using quorvane::OperationContext;

template <OperationContext (*Preset)(std::uint8_t)>
OperationContext at_level(std::int64_t level) {
  return Preset(low_byte(level));
}

const ClassRegistration registration{W::info, {
    method<W, &clone_value<OperationContext>>("cloneValue"),
    static_method<&at_level<&OperationContext::differentiation>>("differentiation", "level"),
    method<W, &equals<OperationContext>>("equals", "other"),
    static_method<&at_level<&OperationContext::equation_solving>>("equationSolving", "level"),
    static_method<&at_level<&OperationContext::simplification>>("simplification", "level"),
}};

}  // namespace
}  // namespace quorvane_node::generated::operation_context
