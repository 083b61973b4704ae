// The JavaScript class SimpleContext: the options of the plain-text formatter.
#include "conversions/format_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/output_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::simple_context {
namespace {

using W = JsSimpleContext;

const ClassRegistration registration{W::info, with_clone_member<W>({
    constructor<W, &output_members::new_simple_context>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::simple_context
