/*
 * Builds the worked explanation of the quotient rule for u/v. Both derivatives, the numerator and
 * the result are computed before the first step, so the steps show the same expressions that the
 * result is made from. The steps then go from the quotient through the rule and the two
 * derivatives to the numerator and the final answer.
 */
#include "calculus/derivatives/educational/composition_rules.hpp"

#include <string>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/derivatives/educational/step_builder.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {

StepByStepExplanation explain_quotient_rule(const Expression& u, const Expression& v, const Symbol& variable) {
  const Expression minus_one = Expression::integer(-1);
  // The quotient is held as the product u·v^(−1), and the result below likewise takes v^(−2) as a
  // factor.
  const Expression q = simplify_multiplication(std::vector{u, simplify_power(v, minus_one)});
  // Each call of derivative has a work budget of its own. One that runs out returns an unevaluated
  // Derivative, which then stands in the numerator and the result.
  const Expression du = derivative(u, variable);
  const Expression dv = derivative(v, variable);
  // The subtraction is a sum whose second term carries the factor −1. For u = x and v = x + 1 it
  // is 1·(x + 1) + (−1)·x·1 = 1, so the result is (x + 1)^(−2).
  const Expression numerator = simplify_addition(std::vector{simplify_multiplication(std::vector{du, v}),
                                                             simplify_multiplication(std::vector{minus_one, u, dv})})
                                   .simplify();
  const Expression result =
      simplify_multiplication(std::vector{numerator, simplify_power(v, Expression::integer(-2))}).simplify();

  std::vector<Step> steps;
  steps.push_back(explained_step("Identify Quotient", "Numerator: " + text_of(u) + "\nDenominator: " + text_of(v), q,
                                 "Identification",
                                 "\\frac{" + latex_or(u, "f") + "}{" + latex_or(v, "g") + "}"));
  append_message_step(steps, MessageType::QuotientRule, {{"numerator", text_of(u)}, {"denominator", text_of(v)}});
  steps.push_back(explained_step("State Quotient Rule", "d/dx[f/g] = (f'*g - f*g') / g^2", q, "Quotient Rule",
                                 "\\frac{f' \\cdot g - f \\cdot g'}{g^2}"));
  steps.push_back(
      explained_step("Differentiate Numerator", "f'(x) = " + text_of(du), du, "Numerator Derivative", latex_or(du, "f'")));
  steps.push_back(explained_step("Differentiate Denominator", "g'(x) = " + text_of(dv), dv, "Denominator Derivative",
                                 latex_or(dv, "g'")));
  steps.push_back(explained_step("Apply Quotient Rule Formula", "(f'*g - f*g') = " + text_of(numerator), numerator,
                                 "Numerator Calculation", latex_or(numerator, "result_num")));
  steps.push_back(explained_step("Simplify", "Result: " + text_of(result), result, "Quotient Rule Application",
                                 latex_or(result, "result")));

  return rule_explanation(std::move(steps), "Quotient Rule", q, result);
}

}  // namespace quorvane::calculus
