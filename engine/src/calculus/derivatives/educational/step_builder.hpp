#pragma once
// What every derivative explanation step shares: its LaTeX with a fallback
// text, its display texts, and the message steps of the Calculus templates.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/expression.hpp"
#include "educational/message_key.hpp"
#include "educational/step.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline calculus {

// The LaTeX of e, or `fallback` when the formatter refuses it.
std::string latex_or(const Expression& e, std::string_view fallback);
// The plain display text of e.
std::string text_of(const Expression& e);

// A step with all five fields set.
Step explained_step(std::string title, std::string description, Expression expression, std::string rule,
                    std::string latex);

// One rule's explanation: its steps, counted, the rule's name, and the
// expression it starts from and the derivative it gives.
StepByStepExplanation rule_explanation(std::vector<Step> steps, std::string rule, Expression initial,
                                       Expression result);

// Appends the step of the Calculus template (type, variant 0) with the
// substitutions, unless the registry lacks the template.
void append_message_step(std::vector<Step>& steps, MessageType type,
                         std::initializer_list<std::pair<std::string_view, std::string>> substitutions);

}  // namespace quorvane::calculus
