/*
 * Turns a sum into a list of explanatory steps and its result. Both entry points append an
 * introduction, add steps chosen from the summand's shape or the convergence test, and pass the
 * list to close, which adds the result and fills in the totals. The result itself comes from
 * finite_sum or infinite_sum and does not depend on which steps were written.
 */
#include "calculus/summation/sum_explanations.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calculus/summation/summation.hpp"
#include "core/display.hpp"
#include "educational/message_builder.hpp"

namespace quorvane::inline calculus {
namespace {

// The reason texts of the convergence step, by test outcome.
struct ConvergenceWording {
  ConvergenceResult result;
  // Selects the message template; Diverges and Undetermined share variant 1 and differ only in the
  // reason text.
  std::uint8_t variant;
  const char* reason;
};
constexpr ConvergenceWording kConvergenceWordings[] = {
    {ConvergenceResult::Converges, 0, "the terms decay fast enough (p-series test with p > 1)"},
    {ConvergenceResult::Diverges, 1, "the terms do not decay to zero fast enough (p-series test with p ≤ 1)"},
    {ConvergenceResult::Undetermined, 1, "convergence cannot be determined automatically"},
};

// The largest power whose sum gets a power-sum step.
constexpr std::int64_t kMaxExplainedPower = 100;

// Appends the template's step with the expression and rule given, unless
// the registry lacks the template.
void append(std::vector<Step>& steps, MessageType type, std::uint8_t variant,
            std::initializer_list<std::pair<std::string_view, std::string>> substitutions, const Expression& expression,
            const char* rule) {
  MessageBuilder builder(MessageCategory::Calculus, type, variant);
  for (const auto& [name, value] : substitutions) builder.with_substitution(name, value);
  auto step = builder.build();
  // A template that cannot be built drops its step silently, so the list may be shorter than the
  // calls to append suggest.
  if (!step) return;
  step->expression = expression;
  step->rule_applied = rule;
  steps.push_back(std::move(*step));
}

// Expects the steps in reading order, since the result is appended last.
StepByStepExplanation close(std::vector<Step> steps, const Expression& summand, const Expression& result,
                            const char* rule) {
  append(steps, MessageType::FinalResult, 0, {{"result", display_text(result)}}, result, "Final Result");
  StepByStepExplanation explanation;
  // Leaves out the introduction and the final result: a sum of the bare variable has four steps
  // and counts 2. The guard keeps the unsigned subtraction from wrapping when templates were
  // missing, and the size must be read before the list is moved.
  explanation.total_steps = steps.size() < 2 ? 0 : steps.size() - 2;
  explanation.steps = std::move(steps);
  explanation.rules_used = {rule};
  explanation.initial_expression = summand;
  explanation.final_expression = result;
  return explanation;
}

}  // namespace

StepByStepExplanation explain_finite_sum(const Expression& summand, const Symbol& variable, const Expression& start,
                                         const Expression& end) {
  const Expression count = term_count(start, end);
  std::vector<Step> steps;
  append(steps, MessageType::SummationIntroduction, 0,
         {{"variable", std::string(variable.name())},
          {"start", display_text(start)},
          {"end", display_text(end)},
          {"term_count", display_text(count)}},
         summand, "Introduction");
  // The integer test comes first because integer_value is read right after it.
  if (summand.is_pow() && summand.base().is_symbol(variable) && summand.exponent().is_integer() &&
      summand.exponent().integer_value() >= 1 && summand.exponent().integer_value() <= kMaxExplainedPower) {
    const std::int64_t p = summand.exponent().integer_value();
    // Powers from 4 upward share template variant 4, while the text still names the real power: p
    // = 2 uses variant 2, p = 7 uses variant 4.
    append(steps, MessageType::PowerSum, static_cast<std::uint8_t>(std::min<std::int64_t>(p, 4)),
           {{"power", std::to_string(p)}}, summand, "Power Sum Formula");
  } else if (summand.is_symbol(variable)) {
    // The bare variable grows by 1 from term to term, hence the fixed common difference and the
    // start as first term.
    append(steps, MessageType::ArithmeticSeries, 0,
           {{"first_term", display_text(start)}, {"common_difference", "1"}, {"term_count", display_text(count)}},
           summand, "Series Detection");
    append(steps, MessageType::ArithmeticSeries, 1, {}, summand, "Formula");
  }
  // Summands of other shapes, such as 5 or 2^k, go from the introduction straight to the result.
  return close(std::move(steps), summand, finite_sum(summand, variable, start, end), "Summation");
}

StepByStepExplanation explain_infinite_sum(const Expression& summand, const Symbol& variable,
                                           const Expression& start) {
  std::vector<Step> steps;
  append(steps, MessageType::SummationIntroduction, 1,
         {{"expression", display_text(summand)}, {"start", display_text(start)}}, summand, "Introduction");
  // The test supplies only the wording of a step; infinite_sum decides on its own whether a closed
  // form exists.
  const ConvergenceResult test = SummationMethods::convergence_test(summand, variable);
  for (const ConvergenceWording& w : kConvergenceWordings)
    if (w.result == test) append(steps, MessageType::SeriesConvergence, w.variant, {{"reason", w.reason}}, summand,
                                 "Convergence Test");
  return close(std::move(steps), summand, infinite_sum(summand, variable, start), "Infinite Sum");
}

}  // namespace quorvane::calculus
