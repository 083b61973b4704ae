/*
 * Wraps a finished list of steps into an explanation, deriving its count and rules.
 */
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline educational {

StepByStepExplanation StepByStepExplanation::from_steps(std::vector<Step> steps) {
  StepByStepExplanation explanation;
  // Count and rules are read before steps is moved from; repeated rules stay repeated.
  explanation.total_steps = steps.size();
  explanation.rules_used.reserve(steps.size());
  for (const Step& step : steps) explanation.rules_used.push_back(step.rule_applied);
  explanation.steps = std::move(steps);
  return explanation;
}

}  // namespace quorvane::educational
