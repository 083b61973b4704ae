/*
 * Builds the opening step and the outer record of an explanation, with shown_step as the common
 * way to fill a step's rule and expression.
 */
#include "educational/explanation_frame.hpp"

#include "core/display.hpp"

namespace quorvane::inline educational {

Step shown_step(std::string title, std::string description, std::string rule_applied, Expression expression) {
  Step step(std::move(title), std::move(description));
  step.rule_applied = std::move(rule_applied);
  step.expression = std::move(expression);
  return step;
}

Step given_expression_step(std::string_view prefix, const Expression& input) {
  return shown_step("Given Expression", std::string(prefix) + display_text(input), "Initial", input);
}

StepByStepExplanation framed_explanation(const Expression& input, Expression result, std::vector<Step> steps,
                                         std::vector<std::string> rules_used) {
  StepByStepExplanation explanation;
  explanation.initial_expression = input;
  explanation.final_expression = std::move(result);
  // Must be read before steps is moved from below. Five steps give 3; fewer than two give 0, since
  // the unsigned subtraction would wrap around.
  explanation.total_steps = steps.size() < 2 ? 0 : steps.size() - 2;
  explanation.steps = std::move(steps);
  explanation.rules_used = std::move(rules_used);
  return explanation;
}

}  // namespace quorvane::educational
