/*
 * Runs an equation through a PDE test, a classifier and the registered solvers, while a list of
 * steps records how far it got. solve calls solve_with_explanation, which brings the equation to
 * one side and turns away what is no PDE, then hands the rest to solve_pde. There one Pde record
 * goes to the classifier and to each solver tried, and the last step holds either the solution or
 * the debug text of a PDEError.
 */
#include "calculus/pde/educational/educational_pde_solver.hpp"

#include <array>
#include <optional>
#include <string>

#include "calculus/pde/classification.hpp"
#include "calculus/pde/derivative_combination.hpp"
#include "calculus/pde/independent_variables.hpp"
#include "core/display.hpp"

namespace quorvane::inline calculus {

namespace {

// The values index kStepTexts, so a new step needs its row at the same position.
enum class PdeStep : std::uint8_t { NotPde, Classification, TypeDetected, SolutionFound, GeneralSolution, SolverStatus };

struct StepText {
  const char* title;
  const char* description;  // the start of it where a value follows
};

// Indexed by PdeStep.
constexpr std::array<StepText, 6> kStepTexts = {{
    {"Equation Analysis", "This equation does not appear to be a PDE"},
    {"PDE Classification", "Analyzing partial differential equation structure"},
    {"PDE Type Detected", "This is a "},
    {"Solution Found", "PDE solved successfully"},
    {"General Solution", "Solution: "},
    {"Solver Status", "PDE solving: "},
}};

// Joins the parts without a separator, so the fixed text and the tail bring their own spaces:
// "This is a " + "Parabolic" + " PDE".
Step make_step(PdeStep which, std::string_view value = {}, std::string_view tail = {}) {
  const StepText& text = kStepTexts[static_cast<std::size_t>(which)];
  std::string description(text.description);
  description.append(value).append(tail);
  return Step(text.title, std::move(description));
}

// Searches the rendered text, not the tree, so a ∂ counts wherever the display puts it, with or
// without a derivative call.
bool shows_partial_sign(const Expression& equation) {
  return display_text(equation).find("∂") != std::string::npos;
}

}  // namespace

// The null symbol leaves the dependent variable open, so this can accept an equation that
// solve_with_explanation rejects for one given variable.
bool EducationalPDESolver::is_pde(const Expression& equation) const {
  const Expression e = one_sided(equation);
  return shows_partial_sign(e) || holds_partial_derivative(e, nullptr);
}

// Takes the equation as passed: the PDE test and the move to one side happen in
// solve_with_explanation, not here.
SolverResultWithSteps EducationalPDESolver::solve_pde(const Expression& equation, const Symbol& variable,
                                                      const std::vector<Symbol>& independent_variables) const {
  const Pde pde{equation, variable, independent_variables};
  std::vector<Step> steps;
  steps.push_back(make_step(PdeStep::Classification));

  auto classified = classify_pde(pde);
  // One of error and solution is set by the time the branches join, which is what lets the last
  // lines dereference error without a test.
  std::optional<PDEError> error;
  std::optional<Expression> solution;
  if (!classified) {
    error = PDEError::with_reason(PDEError::Kind::ClassificationFailed, classified.error().text);
  } else {
    const PdeType type = *classified;
    steps.push_back(make_step(PdeStep::TypeDetected, pde_type_name(type), " PDE"));
    if (const auto* solvers = registry_.solvers_for(type)) {
      for (const auto& solver : *solvers) {
        if (!solver->can_solve(type)) continue;
        // A solver that fails only passes the turn to the next one; its own error is dropped, and
        // the final step then reads NoSolverAvailable.
        if (auto solved = solver->solve(pde)) {
          solution = std::move(solved).value().solution;
          break;
        }
      }
    }
    if (!solution) error = PDEError::no_solver_available(type);
  }

  if (solution) {
    steps.push_back(make_step(PdeStep::SolutionFound));
    // The text has to be made before the next line moves the expression out of solution.
    steps.push_back(make_step(PdeStep::GeneralSolution, display_text(*solution)));
    return {SolverResult::single(std::move(*solution)), StepByStepExplanation::from_steps(std::move(steps))};
  }
  steps.push_back(make_step(PdeStep::SolverStatus, error->fmt_debug()));
  return {SolverResult::no_solution(), StepByStepExplanation::from_steps(std::move(steps))};
}

SolverResultWithSteps EducationalPDESolver::solve_with_explanation(const Expression& equation,
                                                                   const Symbol& variable) const {
  const Expression e = one_sided(equation);
  if (!shows_partial_sign(e) && !holds_partial_derivative(e, &variable)) {
    return {SolverResult::no_solution(), StepByStepExplanation::from_steps({make_step(PdeStep::NotPde)})};
  }
  return solve_pde(e, variable, extract_independent_vars(e, variable));
}

SolverResult EducationalPDESolver::solve(const Expression& equation, const Symbol& variable) const {
  return std::get<SolverResult>(solve_with_explanation(equation, variable));
}

// The object is held by a pointer that is never deleted, so the reference stays valid even while
// other statics are destroyed at exit.
const EducationalPDESolver& educational_pde_solver() {
  static const EducationalPDESolver* const solver = new EducationalPDESolver();
  return *solver;
}

}  // namespace quorvane::calculus
