#pragma once
// The quotient rule explained for u/v.
#include "core/expression.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline calculus {

// d/dx (u/v) = (u'v − uv')/v², in seven steps (six without the registry's
// template); u' and v' come straight from differentiation.
StepByStepExplanation explain_quotient_rule(const Expression& u, const Expression& v, const Symbol& variable);

}  // namespace quorvane::calculus
