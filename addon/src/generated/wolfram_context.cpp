// The JavaScript class WolframContext: the options of the Wolfram formatter.
#include "conversions/format_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/output_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::wolfram_context {
namespace {

using W = JsWolframContext;

const ClassRegistration registration{W::info, with_clone_member<W>({
    constructor<W, &output_members::new_wolfram_context>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::wolfram_context
