#pragma once
// The frame shared by the explanations of simplification, expansion and
// factoring: a "Given Expression" step first, a closing step last, and a
// step count that leaves both out.
#include <string>
#include <string_view>
#include <vector>

#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline educational {

// A step that shows an expression under a rule; no LaTeX.
Step shown_step(std::string title, std::string description, std::string rule_applied, Expression expression);

// "Given Expression": `prefix` + the display text of the input, rule
// "Initial".
Step given_expression_step(std::string_view prefix, const Expression& input);

// The explanation from input to result with these steps (the given step
// first, the closing step last); total_steps is their number minus 2.
StepByStepExplanation framed_explanation(const Expression& input, Expression result, std::vector<Step> steps,
                                         std::vector<std::string> rules_used);

}  // namespace quorvane::educational
