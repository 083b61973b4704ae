// The JavaScript class ResidueMethods: static residue formulas only.
#include "calculus/residues/residues.hpp"
#include "conversions/calculus_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "operations/calculus_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::residue_methods {
namespace {

namespace calc = calculus_members;

// The first two entries go through functions in calculus_members, while simplePoleResidue binds
// the library function directly, so a change to its signature reaches this table at once. It takes
// no order argument because a simple pole has order 1.
const ClassRegistration registration{JsResidueMethods::info, {
    static_method<&calc::factorial>("factorial", "x"),
    static_method<&calc::higher_order_pole_residue>("higherOrderPoleResidue",
        "numerator, denominator, variable, pole, order"),
    static_method<&quorvane::ResidueMethods::simple_pole_residue>("simplePoleResidue",
        "numerator, denominator, variable, pole"),
}};

}  // namespace
}  // namespace quorvane_node::generated::residue_methods
