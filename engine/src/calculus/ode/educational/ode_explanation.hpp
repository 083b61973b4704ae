#pragma once
// The records of an explained ODE solution: steps tagged with the phase
// they belong to, a builder that insists on every part of a step, the
// standard steps of the separation method, and the whole explanation with
// its LaTeX and plain-text forms. Expressions appear in their display text.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/expression.hpp"
#include "core/result.hpp"

namespace quorvane::inline calculus {

enum class ODEPhase : std::uint8_t { Detection, Separation, Integration, SolutionConstruction, Verification };

struct ODESolutionStep {
  std::string step_id;
  ODEPhase phase;
  std::string title;
  std::string description;
  std::string justification;
  Expression before;
  Expression after;
  std::string latex;  // before → after, set at construction
  std::unordered_map<std::string, std::string> metadata;

  ODESolutionStep(std::string step_id, ODEPhase phase, std::string title, std::string description,
                  std::string justification, Expression before, Expression after);

  // A copy with the pair entered (a present key gets the new value).
  ODESolutionStep with_metadata(std::string key, std::string value) const;
  // \text{title} &: \quad latex \\ ⏎ \text{Justification}: &\quad \text{…}
  std::string to_latex_detailed() const;

  bool operator==(const ODESolutionStep&) const = default;
};

// Every slot must be filled before build; the first empty one, in the
// order of the fields, names the failure.
struct ODESolutionStepBuilder {
  std::optional<std::string> step_id;
  std::optional<ODEPhase> phase;
  std::optional<std::string> title;
  std::optional<std::string> description;
  std::optional<std::string> justification;
  std::optional<Expression> before;
  std::optional<Expression> after;
  std::unordered_map<std::string, std::string> metadata;

  // "Missing step_id", "Missing phase", … "Missing after expression".
  Result<ODESolutionStep, std::string> build() &&;
};

// The standard steps with their fixed English texts.
struct ODEStepFactory {
  static ODESolutionStep detection(const std::string& ode_type, const Expression& equation,
                                   const std::string& justification);
  static ODESolutionStep separation(const Expression& before, const Expression& after, const std::string& g,
                                    const std::string& h);
  static ODESolutionStep integration(const Expression& before, const Expression& after, const Symbol& variable,
                                     const std::string& side);
  static ODESolutionStep solution_construction(const Expression& before, const Expression& after,
                                               const std::string& method);
  static ODESolutionStep verification(const Expression& equation, const Expression& solution, bool verified);
};

struct ODEExplanation {
  Expression solution;
  std::vector<ODESolutionStep> steps;
  std::string ode_type;
  std::string method;

  ODEExplanation(Expression solution, std::vector<ODESolutionStep> steps, std::string ode_type, std::string method)
      : solution(std::move(solution)), steps(std::move(steps)), ode_type(std::move(ode_type)), method(std::move(method)) {}

  std::vector<const ODESolutionStep*> steps_by_phase(ODEPhase phase) const;
  std::string to_latex() const;
  std::string to_human_readable() const;

  bool operator==(const ODEExplanation&) const = default;
};

}  // namespace quorvane::calculus
