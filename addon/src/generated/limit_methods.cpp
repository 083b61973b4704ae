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

const ClassRegistration registration{JsLimitMethods::info, {
    static_method<&LimitMethods::is_indeterminate_form>("isIndeterminateForm"),
    static_method<&LimitMethods::is_infinite>("isInfinite"),
    static_method<&calc::lhopital_rule>("lhopitalRule"),
    static_method<&LimitMethods::lhopital_rule_at_infinity>("lhopitalRuleAtInfinity"),
    static_method<&LimitMethods::substitute_and_evaluate>("polynomialLimit"),
    static_method<&LimitMethods::rational_limit>("rationalLimit"),
    static_method<&LimitMethods::rational_limit_at_infinity>("rationalLimitAtInfinity"),
    static_method<&LimitMethods::substitute_and_evaluate>("substituteAndEvaluate"),
    static_method<&LimitMethods::trigonometric_limit>("trigonometricLimit"),
}};

}  // namespace
}  // namespace quorvane_node::generated::limit_methods
