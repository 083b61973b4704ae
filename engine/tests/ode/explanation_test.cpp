// Explanation steps, their builder and factory, the two text forms of an
// explanation, the educational solver and the worked examples.
#include "calculus/ode/educational/educational_ode_solver.hpp"
#include "calculus/ode/educational/ode_examples.hpp"
#include "core/display.hpp"
#include "ode/support.hpp"

namespace ode_test {
namespace {

// The rules that to_human_readable prints, 60 characters each. The parentheses matter: braces
// would choose the initializer-list constructor and make a string of two characters.
const std::string kEquals(60, '=');
const std::string kHyphens(60, '-');

TEST(OdeSteps, TheBuilderNamesTheFirstMissingSlot) {
  ODESolutionStepBuilder empty;
  // Nothing is set, yet only step_id is reported: build stops at the first gap. Once step_id is
  // there, the next message names the phase.
  EXPECT_EQ(std::move(empty).build().error(), "Missing step_id");
  ODESolutionStepBuilder no_phase;
  no_phase.step_id = "s";
  EXPECT_EQ(std::move(no_phase).build().error(), "Missing phase");
  ODESolutionStepBuilder no_after;
  // The chain fills all four text slots with "t", which leaves the after expression as the one gap
  // once phase and before are set.
  no_after.step_id = no_after.title = no_after.description = no_after.justification = "t";
  no_after.phase = ODEPhase::Integration;
  no_after.before = parse("x");
  // A copy is built here, because the same builder is completed and built again below.
  EXPECT_EQ(ODESolutionStepBuilder(no_after).build().error(), "Missing after expression");
  no_after.after = parse("x");
  no_after.metadata.emplace("k", "v");
  EXPECT_EQ(std::move(no_after).build().value().metadata.at("k"), "v");
}

TEST(OdeSteps, LatexLinesAndMetadata) {
  const ODESolutionStep step("s", ODEPhase::Integration, "T", "D", "J", parse("x"), canon("x^2/2"));
  // No LaTeX is passed to the constructor; the step derives it from its before and after
  // expressions.
  EXPECT_EQ(step.latex, display_text(parse("x")) + " \\rightarrow " + display_text(canon("x^2/2")));
  // The detailed form shows title and justification but leaves out the description "D".
  EXPECT_EQ(step.to_latex_detailed(),
            "\\text{T} &: \\quad " + step.latex + " \\\\\n\\text{Justification}: &\\quad \\text{J}");
  // with_metadata returns a changed copy: the second call replaces the value under "k" instead of
  // adding an entry, and the original step stays without metadata.
  const ODESolutionStep twice = step.with_metadata("k", "1").with_metadata("k", "2");
  EXPECT_EQ(twice.metadata.size(), 1u);
  EXPECT_EQ(twice.metadata.at("k"), "2");
  EXPECT_TRUE(step.metadata.empty());
  EXPECT_EQ(twice.title, step.title);
}

TEST(OdeSteps, TheFactoryTexts) {
  // The kind passed in goes into the id, the title, the description and the metadata, so a change
  // of its spelling shows in all four.
  const ODESolutionStep d = ODEStepFactory::detection("separable", parse("x"), "because");
  EXPECT_EQ(d.step_id, "detect_separable");
  EXPECT_EQ(d.title, "Identify as separable ODE");
  EXPECT_EQ(d.description, "Analyzing the equation, we identify it as a separable ordinary differential equation.");
  // The whole map is compared, so an extra entry would fail as well as a wrong one.
  EXPECT_EQ(d.metadata, (std::unordered_map<std::string, std::string>{{"ode_type", "separable"}}));
  const ODESolutionStep s = ODEStepFactory::separation(parse("x"), parse("y"), "x", "1");
  EXPECT_EQ(s.description, "Rewrite the equation to separate x and y terms: dy/h(y) = g(x)dx where g(x) = x and h(y) = 1");
  EXPECT_EQ(s.metadata.size(), 2u);
  const ODESolutionStep i = ODEStepFactory::integration(canon("1/y"), parse("y"), y_var, "left");
  EXPECT_EQ(i.step_id, "integrate_left");
  EXPECT_EQ(i.title, "Integrate left Side");
  // The integrand is rendered with display_text, so the test fixes the sentence around it and not
  // how 1/y is printed; dy comes from the variable passed in.
  EXPECT_EQ(i.description, "Compute the integral: \u222b(" + display_text(canon("1/y")) + ") dy");
  EXPECT_EQ(i.phase, ODEPhase::Integration);
  const ODESolutionStep c = ODEStepFactory::solution_construction(parse("y"), parse("y"), "m");
  EXPECT_EQ(c.description, "Solve for the dependent variable using m");
  const ODESolutionStep pending = ODEStepFactory::verification(parse("x"), parse("y"), false);
  // A verification that is not confirmed reads as pending, not as failed. The flag itself is kept
  // in the metadata as the text "true" or "false".
  EXPECT_EQ(pending.description,
            "Substitute the solution back into the original equation to verify correctness: pending");
  EXPECT_EQ(pending.metadata.at("verified"), "false");
  EXPECT_EQ(ODEStepFactory::verification(parse("x"), parse("y"), true).metadata.at("verified"), "true");
}

TEST(OdeExplanationText, BothFormsByteForByte) {
  const ODESolutionStep d = ODEStepFactory::detection("t", parse("x"), "j");
  const ODEExplanation e(parse("y"), {d}, "Kind", "Way");
  // LaTeX comes in two align blocks, the kind and method first, then the steps and the solution.
  EXPECT_EQ(e.to_latex(),
            "\\begin{align*}\n\\text{ODE Type: } & Kind \\\\\n\\text{Method: } & Way \\\\\n\\end{align*}\n\n"
            "\\begin{align*}\n" + d.to_latex_detailed() + " \\\\\n\\text{Solution: } & y \\\\\n\\end{align*}\n");
  // A detection step is given one expression and shows it both as Before and as After. The hyphen
  // rule closes a step, while the line of equals signs stands once above them all.
  EXPECT_EQ(e.to_human_readable(),
            "ODE Type: Kind\nMethod: Way\n\nSolution Steps:\n" + kEquals + "\n\nStep 1: Identify as t ODE\n"
            "Description: " + d.description + "\nJustification: j\nBefore: x\nAfter: x\n" + kHyphens +
                "\n\nFinal Solution: y\n");
  // Without steps no hyphen rule appears, and the final solution follows directly after the equals
  // signs.
  const ODEExplanation bare(parse("y"), {}, "Kind", "Way");
  EXPECT_EQ(bare.to_human_readable(), "ODE Type: Kind\nMethod: Way\n\nSolution Steps:\n" + kEquals + "\n\nFinal Solution: y\n");
  EXPECT_TRUE(bare.to_latex().ends_with("\\begin{align*}\n\\text{Solution: } & y \\\\\n\\end{align*}\n"));
  // Filtering by a phase that no step has gives an empty list, not an error.
  EXPECT_TRUE(bare.steps_by_phase(ODEPhase::Detection).empty());
  EXPECT_EQ(e.steps_by_phase(ODEPhase::Detection).size(), 1u);
  EXPECT_TRUE(e.steps_by_phase(ODEPhase::Verification).empty());
}

// It solves nothing, and so denies no solution: Partial with none found.
TEST(EducationalOdeSolver, FindsNothingWithTwoFixedSteps) {
  EXPECT_FALSE(EducationalODESolver::can_solve(parse("y")));
  // The equation is y, yet the answer is neither a solution nor a statement that none exists.
  EXPECT_EQ(EducationalODESolver::solve(parse("y"), x_var), SolverResult::partial({}));
  const auto [result, explanation] = EducationalODESolver::solve_with_explanation(parse("y"), x_var);
  EXPECT_EQ(result, SolverResult::partial({}));
  // The size is asserted first because the next lines index both steps.
  ASSERT_EQ(explanation.steps.size(), 2u);
  EXPECT_EQ(explanation.steps[0], Step("ODE Classification", "Analyzing differential equation structure..."));
  EXPECT_EQ(explanation.steps[1], Step("Status", "ODE solving integration in progress (Wave 1-INT)"));
  EXPECT_EQ(explanation.total_steps, 2u);
  // One rule is listed for each step, with repeats kept, so two steps of the same kind give the
  // name twice.
  EXPECT_EQ(explanation.rules_used, (std::vector<std::string>{"Custom", "Custom"}));
  // The explanation starts from 0, not from the equation y that was passed in.
  EXPECT_EQ(explanation.initial_expression, num(0));
}

TEST(OdeExamples, TheCatalogueInOrderAndExactLookup) {
  const std::vector<std::string> names = ODEExamples::example_names();
  EXPECT_EQ(names, (std::vector<std::string>{"separable_simple", "exponential_growth", "linear_first_order",
                                             "product_separable", "initial_value_problem"}));
  const std::vector<ODEExplanation> all = ODEExamples::all_examples();
  // The loop below pairs names and examples by index, so the two lists must agree in length and in
  // order. A name that get_example does not find fails there too, since an empty optional equals
  // no explanation.
  ASSERT_EQ(all.size(), names.size());
  for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(ODEExamples::get_example(names[k]), all[k]) << names[k];
  // Lookup takes the name as it stands: a capital letter, a mere prefix, the empty string and a
  // leading space all miss.
  for (const char* miss : {"Separable_simple", "separable", "", " separable_simple"})
    EXPECT_FALSE(ODEExamples::get_example(miss).has_value()) << miss;
}

TEST(OdeExamples, StepsOfTheExamples) {
  // 1/y integrates to ln(abs(y)) in both separations by 1/y.
  const Expression log_abs = Expression::function("ln", {Expression::function("abs", {parse("y")})});
  for (const ODEExplanation& e : {ODEExamples::exponential_growth(), ODEExamples::product_separable()}) {
    // Index 2 relies on the order of steps in both examples, where the left side is integrated
    // third.
    const ODESolutionStep& left = e.steps[2];
    EXPECT_EQ(left.step_id, "integrate_left");
    EXPECT_EQ(left.after, log_abs);
    EXPECT_TRUE(left.description.starts_with("Compute the integral: \u222b(" + display_text(left.before) + ")"));
  }
  // This example only identifies the equation: its single step has the same expression x − y
  // before and after.
  const ODEExplanation linear = ODEExamples::linear_first_order();
  ASSERT_EQ(linear.steps.size(), 1u);
  EXPECT_EQ(linear.steps[0].before, canon("x - y"));
  EXPECT_EQ(linear.steps[0].after, linear.steps[0].before);
  EXPECT_EQ(linear.steps[0].metadata.at("ode_type"), "linear first-order");
  // The step is copied, so it does not depend on how long the explanation it came from lives.
  const ODESolutionStep last = ODEExamples::initial_value_problem().steps.back();
  EXPECT_EQ(last.title, "Construct Final Solution");
  EXPECT_EQ(last.description, "Substitute x = 0, y = 1 into general solution to find C = 1");
  EXPECT_EQ(last.metadata.at("method"), "applying initial condition y(0) = 1");
  const ODEExplanation simple = ODEExamples::separable_simple();
  EXPECT_EQ(simple.steps.size(), 5u);
  // The fourth step integrates the right side, x to x²/2, with no constant in the expression.
  EXPECT_EQ(simple.steps[3].after, canon("x^2/2"));
  // The stored solution is the bare symbol y.
  EXPECT_EQ(simple.solution, parse("y"));
  // Here the solved formula stands in the method text. Its two C differ: taking exponentials of
  // ln|y| = x²/2 + C turns e^C, with either sign, into the factor written C again.
  EXPECT_EQ(ODEExamples::product_separable().method, "Separate and integrate: ln|y| = x²/2 + C → y = C·e^(x²/2)");
}

}  // namespace
}  // namespace ode_test
