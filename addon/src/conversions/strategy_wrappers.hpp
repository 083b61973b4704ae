/*
 * Declares the wrapper types for the strategy registry and the strategies, and supplies the member
 * table that the fixed strategy classes share. A strategy wrapper goes in as W; its W::Value
 * selects the native type, and the table's single entry answers with that type's name. The
 * registry is wrapped alongside them, but the shared table is not meant for it.
 */
#pragma once
// The wrappers of the simplification-strategy registry and of the
// strategies it holds.
#include <string>
#include <vector>

#include "runtime/declare.hpp"
#include "runtime/wrapper_declaration.hpp"
#include "simplify/strategies/elementary.hpp"
#include "simplify/strategies/logarithmic.hpp"
#include "simplify/strategies/registry.hpp"
#include "simplify/strategies/special.hpp"
#include "simplify/strategies/trigonometric.hpp"

namespace quorvane_node {

// The wrapper type, the native type and both strings must describe the same strategy. The lines
// are nearly alike, so when copying one, change all four arguments: a leftover native type would
// make W::Value, and with it the reported name, that of another strategy.
QUORVANE_VALUE_WRAPPER(JsSimplificationRegistry, quorvane::SimplificationRegistry, "SimplificationRegistry",
                       "simplification_registry")
QUORVANE_VALUE_WRAPPER(JsGenericTrigSimplificationStrategy, quorvane::GenericTrigSimplificationStrategy,
                       "GenericTrigSimplificationStrategy", "generic_trig_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsAbsSimplificationStrategy, quorvane::AbsSimplificationStrategy, "AbsSimplificationStrategy",
                       "abs_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsCosSimplificationStrategy, quorvane::CosSimplificationStrategy, "CosSimplificationStrategy",
                       "cos_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsExpSimplificationStrategy, quorvane::ExpSimplificationStrategy, "ExpSimplificationStrategy",
                       "exp_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsFactorialSimplificationStrategy, quorvane::FactorialSimplificationStrategy,
                       "FactorialSimplificationStrategy", "factorial_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsGammaSimplificationStrategy, quorvane::GammaSimplificationStrategy,
                       "GammaSimplificationStrategy", "gamma_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsLogarithmSimplificationStrategy, quorvane::LogarithmSimplificationStrategy,
                       "LogarithmSimplificationStrategy", "logarithm_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsNaturalLogSimplificationStrategy, quorvane::NaturalLogSimplificationStrategy,
                       "NaturalLogSimplificationStrategy", "natural_log_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsSinSimplificationStrategy, quorvane::SinSimplificationStrategy, "SinSimplificationStrategy",
                       "sin_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsSqrtSimplificationStrategy, quorvane::SqrtSimplificationStrategy,
                       "SqrtSimplificationStrategy", "sqrt_simplification_strategy")
QUORVANE_VALUE_WRAPPER(JsTanSimplificationStrategy, quorvane::TanSimplificationStrategy, "TanSimplificationStrategy",
                       "tan_simplification_strategy")

// The name of a strategy type without fields, which is the type's own: the
// held value is not consulted.
template <class Strategy>
std::string fixed_strategy_name(const Strategy&) {
  // Strategy{} needs a type that can be built without arguments. The string is made while that
  // temporary still exists, so the result does not depend on it afterwards. For a strategy whose
  // name varied with its fields, this would give the name of the default-built object, not of the
  // one held.
  return std::string(Strategy{}.name());
}

// The one member of each fixed strategy class.
template <class W>
std::vector<MemberEntry> fixed_strategy_members() {
  // For JsSinSimplificationStrategy, W::Value is quorvane::SinSimplificationStrategy, so the
  // "name" member calls fixed_strategy_name for that type.
  return {method<W, &fixed_strategy_name<typename W::Value>>("name")};
}

}  // namespace quorvane_node
