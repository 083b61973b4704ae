#pragma once
// Step-by-step explanations of integration rules for teaching: fixed texts,
// display forms of the given expressions and message-registry templates.
// Nothing here integrates.
#include <string>
#include <vector>

#include "core/expression.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline calculus {

namespace integration_steps {
StepByStepExplanation explain_u_substitution(const Expression& e, const Expression& u, const Symbol& x);
StepByStepExplanation explain_definite_integral(const Expression& e, const Symbol& x, const Expression& lower,
                                                const Expression& upper);
StepByStepExplanation explain_integration_by_parts(const Expression& u, const Expression& dv, const Symbol& x);
// The power rule for b^n; n = −1 ends in ln(abs(b)).
StepByStepExplanation explain_power_rule(const Expression& base, const Expression& exponent, const Symbol& x);
StepByStepExplanation explain_constant_rule(const Expression& c, const Symbol& x);
}  // namespace integration_steps

// A short strategy summary chosen by the top node of an integrand.
struct IntegrationExplanation {
  std::vector<std::string> steps;
  std::string strategy_used;

  static IntegrationExplanation generate(const Expression& e, const Symbol& x);
  bool operator==(const IntegrationExplanation&) const = default;
};

}  // namespace quorvane::calculus
