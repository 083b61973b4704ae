/*
 * Turns expressions and texts into the steps that the derivative rules return, filling a Step from
 * ready-made strings or from a message template, and wraps a finished list of steps into one
 * explanation.
 */
#include "calculus/derivatives/educational/step_builder.hpp"

#include "core/display.hpp"
#include "educational/message_builder.hpp"
#include "formatter/latex_formatter.hpp"

namespace quorvane::inline calculus {

std::string latex_or(const Expression& e, std::string_view fallback) {
  // A formatting error ends here: the caller gets the fallback and cannot tell it from real LaTeX.
  auto latex = to_latex_with_depth(e, LaTeXContext{}, 0);
  return latex.ok() ? latex.value() : std::string(fallback);
}

std::string text_of(const Expression& e) { return display_text(e); }

Step explained_step(std::string title, std::string description, Expression expression, std::string rule,
                    std::string latex) {
  Step step(std::move(title), std::move(description));
  step.expression = std::move(expression);
  step.rule_applied = std::move(rule);
  step.latex = std::move(latex);
  return step;
}

StepByStepExplanation rule_explanation(std::vector<Step> steps, std::string rule, Expression initial,
                                       Expression result) {
  StepByStepExplanation explanation;
  // Counted before the next line moves the steps away.
  explanation.total_steps = steps.size();
  explanation.steps = std::move(steps);
  explanation.rules_used = {std::move(rule)};
  explanation.initial_expression = std::move(initial);
  explanation.final_expression = std::move(result);
  return explanation;
}

void append_message_step(std::vector<Step>& steps, MessageType type,
                         std::initializer_list<std::pair<std::string_view, std::string>> substitutions) {
  MessageBuilder builder(MessageCategory::Calculus, type, 0);
  for (const auto& [name, value] : substitutions) builder.with_substitution(name, value);
  // When build gives no step, nothing is appended and no error is raised, so callers must take the
  // number of steps from the list.
  if (auto step = builder.build()) steps.push_back(std::move(*step));
}

}  // namespace quorvane::calculus
