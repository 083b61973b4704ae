/*
 * Builds the worked explanation of the power rule. The power, the lowered exponent and the
 * derivative are computed first through the canonical constructors, and the steps then only
 * present them. No factor for the derivative of the base is formed, which is why the base has to
 * be the variable itself: (2·x)^3 would lack its factor 2.
 */
#include "calculus/derivatives/educational/basic_rules.hpp"

#include <string>
#include <vector>

#include "calculus/derivatives/educational/step_builder.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {

StepByStepExplanation explain_power_rule(const Expression& base, const Expression& exponent) {
  const Expression power = simplify_power(base, exponent);
  // For x^3 the exponent lowers to 3 + (−1) = 2, and the result is 3·x^2.
  const Expression lowered = simplify_addition(std::vector{exponent, Expression::integer(-1)}).simplify();
  const Expression result = simplify_multiplication(std::vector{exponent, simplify_power(base, lowered)}).simplify();
  const std::string exponent_text =
      exponent.is_integer() ? std::to_string(exponent.integer_value()) : text_of(exponent);

  std::vector<Step> steps;
  steps.push_back(explained_step("Identify Power Function",
                                 "Function is a power: " + text_of(base) + "^" + text_of(exponent), power,
                                 "Identification", latex_or(power, "x^n")));
  append_message_step(steps, MessageType::PowerRule, {{"expression", text_of(power)}, {"exponent", exponent_text}});
  steps.push_back(
      explained_step("Apply Power Rule", "d/dx(x^n) = n*x^(n-1)", power, "Power Rule", "n \\cdot x^{n-1}"));
  // The text is joined from the separate parts, so it still shows the rule's shape, while the
  // step's expression is the simplified result.
  steps.push_back(explained_step("Simplify", text_of(exponent) + "*" + text_of(base) + "^(" + text_of(lowered) + ")",
                                 result, "Simplification", latex_or(result, "result")));

  return rule_explanation(std::move(steps), "Power Rule", power, result);
}

}  // namespace quorvane::calculus
