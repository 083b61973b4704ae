// The JavaScript class LaTeXContext: the options of the LaTeX formatter.
#include "conversions/format_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/output_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::la_te_x_context {
namespace {

using W = JsLaTeXContext;

const ClassRegistration registration{W::info, with_clone_member<W>({
    constructor<W, &output_members::new_latex_context>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::la_te_x_context
