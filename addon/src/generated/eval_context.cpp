// The JavaScript class EvalContext: the options of an evaluation under a
// context.
#include "conversions/evaluation_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "conversions/variable_bindings.hpp"
#include "operations/evaluation_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::eval_context {
namespace {

namespace ev = evaluation_members;
using W = JsEvalContext;

// Scripts can get a context from the constructor or from either static factory. Of the two
// factories only numeric takes an argument, the variables. The list is passed through
// with_clone_member, so the clone member is not listed among these entries.
const ClassRegistration registration{W::info, with_clone_member<W>({
    constructor<W, &ev::new_eval_context>(),
    static_method<&ev::numeric_context>("numeric", "variables"),
    static_method<&ev::symbolic_context>("symbolic"),
    method<W, &ev::with_precision>("withPrecision", "precision"),
    method<W, &ev::with_simplify>("withSimplify", "simplify"),
})};

}  // namespace
}  // namespace quorvane_node::generated::eval_context
