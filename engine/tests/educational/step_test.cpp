/*
 * Checks the two value types that carry an explanation: a single step and the list built from
 * steps. The tests cover the defaults of a new step, the count and rule list that from_steps
 * derives, and equality, which has to take in the derived fields as well as the steps.
 */
#include <gtest/gtest.h>

#include "educational/step_by_step_explanation.hpp"

namespace quorvane {
namespace {

TEST(Step, NewFillsDefaults) {
  const Step step("", "");
  EXPECT_EQ(step.title, "");
  EXPECT_EQ(step.description, "");
  EXPECT_TRUE(step.expression.is_integer(0));
  EXPECT_EQ(step.rule_applied, "Custom");
  EXPECT_FALSE(step.latex.has_value());
}

TEST(Step, EqualityComparesEveryField) {
  const Step base("Title", "Description");
  Step with_empty_latex = base;
  // An empty LaTeX string is still a value, so it differs from having none.
  with_empty_latex.latex = "";
  EXPECT_NE(base, with_empty_latex);
  Step other_expression = base;
  other_expression.expression = Expression::floating(0.0);  // Float 0 is not Integer 0
  EXPECT_NE(base, other_expression);
  Step other_rule = base;
  other_rule.rule_applied = "Power Rule";
  EXPECT_NE(base, other_rule);
  EXPECT_EQ(base, Step("Title", "Description"));
}

TEST(StepByStepExplanation, FromStepsCountsAndRecordsRules) {
  // With no steps, both expressions fall back to Integer 0.
  const StepByStepExplanation empty = StepByStepExplanation::from_steps({});
  EXPECT_TRUE(empty.steps.empty());
  EXPECT_EQ(empty.total_steps, 0u);
  EXPECT_TRUE(empty.rules_used.empty());
  EXPECT_TRUE(empty.initial_expression.is_integer(0));
  EXPECT_TRUE(empty.final_expression.is_integer(0));

  Step named("b", "2");
  named.rule_applied = "Expand";
  const StepByStepExplanation three = StepByStepExplanation::from_steps({Step("a", "1"), named, Step("c", "3")});
  EXPECT_EQ(three.total_steps, 3u);
  // One rule is recorded per step, in step order and with repeats, so "Custom" appears twice.
  EXPECT_EQ(three.rules_used, (std::vector<std::string>{"Custom", "Expand", "Custom"}));
  EXPECT_EQ(three.steps[1], named);
}

TEST(StepByStepExplanation, EqualityIncludesCountAndRuleOrder) {
  const StepByStepExplanation a = StepByStepExplanation::from_steps({Step("a", "1"), Step("b", "2")});
  StepByStepExplanation other_count = a;
  // The count is a plain field that can be set apart from the steps. With two steps still in the
  // list, only the changed number makes the objects unequal.
  other_count.total_steps = 5;
  EXPECT_NE(a, other_count);
  StepByStepExplanation reordered = a;
  // Both copies hold the same two rules, so only their order can tell them apart.
  reordered.rules_used = {"X", "Y"};
  StepByStepExplanation reordered_back = a;
  reordered_back.rules_used = {"Y", "X"};
  EXPECT_NE(reordered, reordered_back);
  EXPECT_EQ(a, StepByStepExplanation::from_steps({Step("a", "1"), Step("b", "2")}));
}

}  // namespace
}  // namespace quorvane
