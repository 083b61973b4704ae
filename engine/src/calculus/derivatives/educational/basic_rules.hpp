#pragma once
// The power rule explained for a power of the variable.
#include "core/expression.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline calculus {

// d/dx base^exponent = exponent·base^(exponent − 1), in four steps (three
// without the registry's template); the base is the variable.
StepByStepExplanation explain_power_rule(const Expression& base, const Expression& exponent);

}  // namespace quorvane::calculus
