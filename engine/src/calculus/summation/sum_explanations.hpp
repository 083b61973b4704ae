#pragma once
// Finite and infinite sums explained step by step from the Calculus
// message templates: an introduction, the steps the summand's shape calls
// for, and the closed form (or the unevaluated sum).
#include "core/expression.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline calculus {

StepByStepExplanation explain_finite_sum(const Expression& summand, const Symbol& variable, const Expression& start,
                                         const Expression& end);
StepByStepExplanation explain_infinite_sum(const Expression& summand, const Symbol& variable,
                                           const Expression& start);

}  // namespace quorvane::calculus
