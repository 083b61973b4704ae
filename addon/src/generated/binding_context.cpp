// The JavaScript class BindingContext: the selector of a configuration preset. No
// constructor, and nothing returns one.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::binding_context {
namespace {

const ClassRegistration registration{JsBindingContext::info, with_value_members<JsBindingContext>({})};

}  // namespace
}  // namespace quorvane_node::generated::binding_context
