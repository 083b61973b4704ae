/*
 * Gives the values that function properties are described with a script class each, through a
 * plain list of macro uses without functions or state of its own. The first group covers domains,
 * rules, special values and identities; the second runs from recurrences to the evaluation records
 * and the extension error. No entry names the wrapper of another. PolynomialProperties has no
 * entry although its header is included, because function_property_wrappers.hpp wraps it.
 */
#pragma once
// The wrappers of the records inside function-property records: domains,
// rules, special values, identities, recurrences and the evaluation and
// pattern records. Scripts hold, copy and compare them; none has getters.
#include "functions/evaluation/evaluation_result.hpp"
#include "functions/evaluation/pattern_key.hpp"
#include "functions/extensibility/extension_records.hpp"
#include "functions/properties/antiderivative_rule.hpp"
#include "functions/properties/derivative_rule.hpp"
#include "functions/properties/domain.hpp"
#include "functions/properties/elementary_properties.hpp"
#include "functions/properties/math_identity.hpp"
#include "functions/properties/polynomial_properties.hpp"
#include "functions/properties/special_function_facts.hpp"
#include "functions/properties/special_properties.hpp"
#include "functions/properties/special_value.hpp"
#include "functions/properties/user_properties.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// The types are named in full because the list stands in quorvane_node while they live in
// quorvane. A type has to fit in one macro argument: the preprocessor would split a template such
// as Pair<A, B> at its comma, so it would need an alias first. Names that differ only in their
// ending are separate classes with an entry each, as DerivativeRule and DerivativeRuleType, or
// UserProperties and UserProperty. When an entry is copied for a new type, all four arguments have
// to change together.
QUORVANE_VALUE_WRAPPER(JsDomain, quorvane::Domain, "Domain", "domain")
QUORVANE_VALUE_WRAPPER(JsRange, quorvane::Range, "Range", "range")
QUORVANE_VALUE_WRAPPER(JsDerivativeRule, quorvane::DerivativeRule, "DerivativeRule", "derivative_rule")
QUORVANE_VALUE_WRAPPER(JsDerivativeRuleType, quorvane::DerivativeRuleType, "DerivativeRuleType", "derivative_rule_type")
QUORVANE_VALUE_WRAPPER(JsAntiderivativeRule, quorvane::AntiderivativeRule, "AntiderivativeRule", "antiderivative_rule")
QUORVANE_VALUE_WRAPPER(JsAntiderivativeRuleType, quorvane::AntiderivativeRuleType, "AntiderivativeRuleType",
                       "antiderivative_rule_type")
QUORVANE_VALUE_WRAPPER(JsSpecialValue, quorvane::SpecialValue, "SpecialValue", "special_value")
QUORVANE_VALUE_WRAPPER(JsElementaryProperties, quorvane::ElementaryProperties, "ElementaryProperties",
                       "elementary_properties")
QUORVANE_VALUE_WRAPPER(JsSpecialProperties, quorvane::SpecialProperties, "SpecialProperties", "special_properties")
QUORVANE_VALUE_WRAPPER(JsUserProperties, quorvane::UserProperties, "UserProperties", "user_properties")
QUORVANE_VALUE_WRAPPER(JsUserProperty, quorvane::UserProperty, "UserProperty", "user_property")
QUORVANE_VALUE_WRAPPER(JsMathIdentity, quorvane::MathIdentity, "MathIdentity", "math_identity")

QUORVANE_VALUE_WRAPPER(JsRecurrenceRule, quorvane::RecurrenceRule, "RecurrenceRule", "recurrence_rule")
QUORVANE_VALUE_WRAPPER(JsThreeTermRecurrence, quorvane::ThreeTermRecurrence, "ThreeTermRecurrence",
                       "three_term_recurrence")
QUORVANE_VALUE_WRAPPER(JsRodriguesFormula, quorvane::RodriguesFormula, "RodriguesFormula", "rodrigues_formula")
QUORVANE_VALUE_WRAPPER(JsGeneratingFunction, quorvane::GeneratingFunction, "GeneratingFunction", "generating_function")
QUORVANE_VALUE_WRAPPER(JsGeneratingFunctionType, quorvane::GeneratingFunctionType, "GeneratingFunctionType",
                       "generating_function_type")
QUORVANE_VALUE_WRAPPER(JsPolynomialFamily, quorvane::PolynomialFamily, "PolynomialFamily", "polynomial_family")
QUORVANE_VALUE_WRAPPER(JsPatternKey, quorvane::PatternKey, "PatternKey", "pattern_key")
QUORVANE_VALUE_WRAPPER(JsEvaluationStrategy, quorvane::EvaluationStrategy, "EvaluationStrategy", "evaluation_strategy")
QUORVANE_VALUE_WRAPPER(JsEvaluationMethod, quorvane::EvaluationMethod, "EvaluationMethod", "evaluation_method")
QUORVANE_VALUE_WRAPPER(JsEvaluationResult, quorvane::EvaluationResult, "EvaluationResult", "evaluation_result")
QUORVANE_VALUE_WRAPPER(JsExtensionError, quorvane::ExtensionError, "ExtensionError", "extension_error")

}  // namespace quorvane_node
