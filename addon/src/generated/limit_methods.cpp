// The JavaScript class LimitMethods: static limit operations only.
#include "conversions/calculus_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "operations/calculus_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::limit_methods {
namespace {

using quorvane::LimitMethods;
namespace calc = calculus_members;

// Publishes limit calculations as static methods, so each call gets all its input from its
// arguments. Nine script names rest on eight functions: polynomialLimit and substituteAndEvaluate
// are the same substitution, so a change to it alters both. The two AtInfinity entries take no
// point, since the name already fixes it. lhopitalRule alone passes through a calculus_members
// helper; the others bind directly to the engine, whose signatures therefore shape the script
// interface.
const ClassRegistration registration{JsLimitMethods::info, {
    static_method<&LimitMethods::is_indeterminate_form>("isIndeterminateForm", "expression, variable, point"),
    static_method<&LimitMethods::is_infinite>("isInfinite", "expression"),
    static_method<&calc::lhopital_rule>("lhopitalRule", "numerator, denominator, variable, point"),
    static_method<&LimitMethods::lhopital_rule_at_infinity>("lhopitalRuleAtInfinity",
        "numerator, denominator, variable"),
    static_method<&LimitMethods::substitute_and_evaluate>("polynomialLimit", "expression, variable, point"),
    static_method<&LimitMethods::rational_limit>("rationalLimit", "numerator, denominator, variable, point"),
    static_method<&LimitMethods::rational_limit_at_infinity>("rationalLimitAtInfinity",
        "numerator, denominator, variable"),
    static_method<&LimitMethods::substitute_and_evaluate>("substituteAndEvaluate", "expression, variable, point"),
    static_method<&LimitMethods::trigonometric_limit>("trigonometricLimit", "expression, variable, point"),
}};

}  // namespace
}  // namespace quorvane_node::generated::limit_methods
