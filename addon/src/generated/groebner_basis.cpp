// The JavaScript class GroebnerBasis: a basis record that scripts cannot
// obtain; its operations work on any record groebnerBasis would build.
// No constructor.
#include "conversions/groebner_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/groebner_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::groebner_basis {
namespace {

using W = JsGroebnerBasis;
using quorvane::GroebnerBasis;

const ClassRegistration registration{W::info, with_clone_member<W>({
    method<W, &groebner_members::compute>("compute"),
    method<W, &GroebnerBasis::contains>("contains", "polynomial"),
    method<W, &GroebnerBasis::get_variables>("getVariables"),
    method<W, &groebner_members::reduce>("reduce"),
})};

}  // namespace
}  // namespace quorvane_node::generated::groebner_basis
