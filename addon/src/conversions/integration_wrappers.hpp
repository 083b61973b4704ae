/*
 * Declares the script classes of integration in two forms. Those that wrap an engine value, such
 * as a strategy, a result or a quadrature setting, use the value macro, which takes the engine
 * type. IntegrationByParts and IntegrationMethods use the static macro, which takes names only.
 * The header of the antiderivative rules is included as well, but the wrappers of
 * AntiderivativeRule and AntiderivativeRuleType are in function_record_wrappers.hpp.
 */
#pragma once
// The wrappers of the integration classes: the strategy records, the
// method namespaces, the explanation summary, the quadrature settings and
// the records of rational and Risch-style integration.
#include "calculus/integrals/educational.hpp"
#include "calculus/integrals/numerical.hpp"
#include "calculus/integrals/rational/partial_fraction_decomposition.hpp"
#include "calculus/integrals/risch/differential_extension.hpp"
#include "calculus/integrals/risch/rational.hpp"
#include "calculus/integrals/risch/rde.hpp"
#include "calculus/integrals/strategy.hpp"
#include "functions/properties/antiderivative_rule.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// The choice of macro decides the arguments: JsRischResult takes four, with quorvane::RischResult
// as the second, while JsIntegrationMethods at the end of the list takes three and names no engine
// type. The uses carry no semicolon, so each macro has to expand to complete declarations by
// itself.
QUORVANE_VALUE_WRAPPER(JsIntegrationStrategy, quorvane::IntegrationStrategy, "IntegrationStrategy",
                       "integration_strategy")
QUORVANE_VALUE_WRAPPER(JsStrategyContext, quorvane::StrategyContext, "StrategyContext", "strategy_context")
QUORVANE_VALUE_WRAPPER(JsIntegrationConfig, quorvane::IntegrationConfig, "IntegrationConfig", "integration_config")
QUORVANE_VALUE_WRAPPER(JsIntegrationResult, quorvane::IntegrationResult, "IntegrationResult", "integration_result")
QUORVANE_VALUE_WRAPPER(JsIntegrationExplanation, quorvane::IntegrationExplanation, "IntegrationExplanation",
                       "integration_explanation")
QUORVANE_VALUE_WRAPPER(JsGaussianQuadrature, quorvane::GaussianQuadrature, "GaussianQuadrature",
                       "gaussian_quadrature")
QUORVANE_VALUE_WRAPPER(JsRombergIntegration, quorvane::RombergIntegration, "RombergIntegration",
                       "romberg_integration")
QUORVANE_VALUE_WRAPPER(JsAdaptiveSimpson, quorvane::AdaptiveSimpson, "AdaptiveSimpson", "adaptive_simpson")
QUORVANE_VALUE_WRAPPER(JsRationalIntegral, quorvane::RationalIntegral, "RationalIntegral", "rational_integral")
QUORVANE_VALUE_WRAPPER(JsDifferentialExtension, quorvane::DifferentialExtension, "DifferentialExtension",
                       "differential_extension")
QUORVANE_VALUE_WRAPPER(JsPartialFractionDecomposition, quorvane::PartialFractionDecomposition,
                       "PartialFractionDecomposition", "partial_fraction_decomposition")
QUORVANE_VALUE_WRAPPER(JsRischResult, quorvane::RischResult, "RischResult", "risch_result")
QUORVANE_VALUE_WRAPPER(JsConstantOfIntegration, quorvane::ConstantOfIntegration, "ConstantOfIntegration",
                       "constant_of_integration")
QUORVANE_STATIC_CLASS(JsIntegrationByParts, "IntegrationByParts", "integration_by_parts")
QUORVANE_STATIC_CLASS(JsIntegrationMethods, "IntegrationMethods", "integration_methods")

}  // namespace quorvane_node
