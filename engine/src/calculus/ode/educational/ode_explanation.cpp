/*
 * Builds the steps of an explained solution and renders them as LaTeX or plain text. Each factory
 * method fills a builder and hands it to build_filled; build checks the slots and constructs the
 * step, and the constructor derives the step's latex from its two expressions. An explanation then
 * walks its steps in stored order to filter or print them. Expressions are written by fmt_display
 * into the string being assembled, so the order of the calls is the order of the output.
 */
#include "calculus/ode/educational/ode_explanation.hpp"

#include "core/display.hpp"

namespace quorvane::inline calculus {

namespace {

// Length in characters of the = rule under the plain-text heading and of the - rule after each
// step.
constexpr std::size_t kRuleWidth = 60;

// The builder slots in the order they are checked, with their failure.
template <class T>
bool missing(const std::optional<T>& slot, const char* text, std::string& failure) {
  // A filled slot leaves failure untouched, so in a chain of || the first empty slot stops the
  // checks and its text is the one reported.
  if (slot) return false;
  failure = text;
  return true;
}

// Takes the value without testing for failure, which holds only while each factory method sets all
// seven required slots. A new factory method must do the same; metadata alone may stay empty.
ODESolutionStep build_filled(ODESolutionStepBuilder builder) {
  Result<ODESolutionStep, std::string> step = std::move(builder).build();
  return std::move(step).value();  // every slot is filled by the factory
}

}  // namespace

// The latex text is computed once, here. Assigning to before or after later does not refresh it,
// so a step with other expressions should be constructed anew.
ODESolutionStep::ODESolutionStep(std::string step_id, ODEPhase phase, std::string title, std::string description,
                                 std::string justification, Expression before, Expression after)
    : step_id(std::move(step_id)),
      phase(phase),
      title(std::move(title)),
      description(std::move(description)),
      justification(std::move(justification)),
      before(std::move(before)),
      after(std::move(after)) {
  // The parameters have the members' names and were moved from above, so this-> is needed: a bare
  // before would read the moved-from parameter.
  fmt_display(this->before, latex);
  latex += " \\rightarrow ";
  fmt_display(this->after, latex);
}

ODESolutionStep ODESolutionStep::with_metadata(std::string key, std::string value) const {
  ODESolutionStep out = *this;
  // The entry goes into the copy, leaving the receiver as it was; insert_or_assign replaces the
  // value of a present key, where emplace would keep the old one.
  out.metadata.insert_or_assign(std::move(key), std::move(value));
  return out;
}

// The & signs are alignment points, so the text belongs inside an align environment such as the
// one to_latex opens. It ends without a line break, which the caller adds.
std::string ODESolutionStep::to_latex_detailed() const {
  return "\\text{" + title + "} &: \\quad " + latex + " \\\\\n\\text{Justification}: &\\quad \\text{" + justification +
         "}";
}

// Callable only on an rvalue, because a successful build moves the slots out and leaves the
// builder spent.
Result<ODESolutionStep, std::string> ODESolutionStepBuilder::build() && {
  std::string failure;
  // With both title and before empty, the answer is "Missing title". The checks come ahead of the
  // moves, so a failed build has taken nothing from the slots.
  if (missing(step_id, "Missing step_id", failure) || missing(phase, "Missing phase", failure) ||
      missing(title, "Missing title", failure) || missing(description, "Missing description", failure) ||
      missing(justification, "Missing justification", failure) ||
      missing(before, "Missing before expression", failure) || missing(after, "Missing after expression", failure)) {
    return failure;
  }
  ODESolutionStep step(std::move(*step_id), *phase, std::move(*title), std::move(*description),
                       std::move(*justification), std::move(*before), std::move(*after));
  // The step's constructor takes no metadata, so it is attached afterwards.
  step.metadata = std::move(metadata);
  return step;
}

ODESolutionStep ODEStepFactory::detection(const std::string& ode_type, const Expression& equation,
                                          const std::string& justification) {
  ODESolutionStepBuilder b;
  // The type is used as it stands: "separable" gives detect_separable, and a type with spaces or
  // parentheses carries them into the id.
  b.step_id = "detect_" + ode_type;
  b.phase = ODEPhase::Detection;
  b.title = "Identify as " + ode_type + " ODE";
  b.description = "Analyzing the equation, we identify it as a " + ode_type + " ordinary differential equation.";
  b.justification = justification;
  // Detection rewrites nothing, so the equation stands on both sides of the arrow in the latex.
  b.before = equation;
  b.after = equation;
  b.metadata.emplace("ode_type", ode_type);
  return build_filled(std::move(b));
}

// The texts g and h serve the description and metadata only; they are not compared with the
// expressions, so the caller must keep them in agreement.
ODESolutionStep ODEStepFactory::separation(const Expression& before, const Expression& after, const std::string& g,
                                           const std::string& h) {
  ODESolutionStepBuilder b;
  b.step_id = "separate_variables";
  b.phase = ODEPhase::Separation;
  b.title = "Separate Variables";
  b.description = "Rewrite the equation to separate x and y terms: dy/h(y) = g(x)dx where g(x) = " + g +
                  " and h(y) = " + h;
  b.justification = "Variable separation allows us to integrate each side independently";
  b.before = before;
  b.after = after;
  b.metadata.emplace("g_x", g);
  b.metadata.emplace("h_y", h);
  return build_filled(std::move(b));
}

ODESolutionStep ODEStepFactory::integration(const Expression& before, const Expression& after, const Symbol& variable,
                                            const std::string& side) {
  ODESolutionStepBuilder b;
  // The side keeps the ids of one solution's two integrations apart: "left" gives integrate_left
  // and "right" gives integrate_right.
  b.step_id = "integrate_" + side;
  b.phase = ODEPhase::Integration;
  b.title = "Integrate " + side + " Side";
  std::string description = "Compute the integral: \u222b(";
  fmt_display(before, description);
  // The variable's name follows directly on this d, so integrating over x ends the text with "dx".
  description += ") d";
  description += variable.name();
  b.description = std::move(description);
  b.justification = "Integration yields the antiderivative plus constant of integration";
  b.before = before;
  b.after = after;
  b.metadata.emplace("variable", std::string(variable.name()));
  b.metadata.emplace("side", side);
  return build_filled(std::move(b));
}

ODESolutionStep ODEStepFactory::solution_construction(const Expression& before, const Expression& after,
                                                      const std::string& method) {
  ODESolutionStepBuilder b;
  b.step_id = "construct_solution";
  b.phase = ODEPhase::SolutionConstruction;
  b.title = "Construct Final Solution";
  // The method completes this sentence, so it should read as a noun phrase, such as "algebraic
  // rearrangement".
  b.description = "Solve for the dependent variable using " + method;
  b.justification = "Rearranging the integrated equation to express y explicitly in terms of x";
  b.before = before;
  b.after = after;
  b.metadata.emplace("method", method);
  return build_filled(std::move(b));
}

// The flag is the caller's own verdict: nothing is substituted here. It selects the word
// "verified" or "pending" and the metadata text.
ODESolutionStep ODEStepFactory::verification(const Expression& equation, const Expression& solution, bool verified) {
  ODESolutionStepBuilder b;
  b.step_id = "verify_solution";
  b.phase = ODEPhase::Verification;
  b.title = "Verify Solution";
  b.description = std::string("Substitute the solution back into the original equation to verify correctness: ") +
                  (verified ? "verified" : "pending");
  b.justification = "Verification confirms the solution satisfies the differential equation";
  b.before = equation;
  b.after = solution;
  b.metadata.emplace("verified", verified ? "true" : "false");
  return build_filled(std::move(b));
}

// The pointers refer into this explanation's own steps, so they last only while it lives and its
// vector is not changed. Matches keep their order; a phase without steps gives an empty vector.
std::vector<const ODESolutionStep*> ODEExplanation::steps_by_phase(ODEPhase phase) const {
  std::vector<const ODESolutionStep*> out;
  for (const ODESolutionStep& step : steps)
    if (step.phase == phase) out.push_back(&step);
  return out;
}

std::string ODEExplanation::to_latex() const {
  std::string out = "\\begin{align*}\n";
  out += "\\text{ODE Type: } & " + ode_type + " \\\\\n";
  out += "\\text{Method: } & " + method + " \\\\\n";
  // The type and method get an environment of their own, so their alignment is independent of that
  // of the steps and solution below.
  out += "\\end{align*}\n\n\\begin{align*}\n";
  for (const ODESolutionStep& step : steps) out += step.to_latex_detailed() + " \\\\\n";
  out += "\\text{Solution: } & ";
  fmt_display(solution, out);
  out += " \\\\\n\\end{align*}\n";
  return out;
}

std::string ODEExplanation::to_human_readable() const {
  std::string out = "ODE Type: " + ode_type + "\nMethod: " + method + "\n\nSolution Steps:\n" + std::string(kRuleWidth, '=') + "\n";
  std::uint64_t number = 0;
  for (const ODESolutionStep& step : steps) {
    // The number is raised before it is printed, so the first step is Step 1.
    out += "\nStep " + std::to_string(++number) + ": " + step.title + "\n";
    out += "Description: " + step.description + "\n";
    out += "Justification: " + step.justification + "\n";
    out += "Before: ";
    fmt_display(step.before, out);
    out += "\nAfter: ";
    fmt_display(step.after, out);
    out += "\n" + std::string(kRuleWidth, '-') + "\n";
  }
  out += "\nFinal Solution: ";
  fmt_display(solution, out);
  out += "\n";
  return out;
}

}  // namespace quorvane::calculus
