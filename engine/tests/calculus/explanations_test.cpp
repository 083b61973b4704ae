/*
 * Checks the step-by-step explanations of derivatives and of sums by the order of their step
 * titles, selected texts and the final expression. Titles show which rule was chosen for an
 * input's shape, so the table tests compare whole title lists. For derivatives the final
 * expression is also compared with plain differentiation repeated once per order. Expected texts
 * that contain an expression are mostly built with display_text, so they follow the display format
 * instead of fixing it. Sums are held to a different step count than derivatives.
 */
#include <string>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/derivatives/educational/basic_rules.hpp"
#include "calculus/derivatives/educational/composition_rules.hpp"
#include "calculus/derivatives/educational/derivative_steps.hpp"
#include "calculus/summation/sum_explanations.hpp"
#include "core/display.hpp"
#include "support.hpp"

namespace calculus_test {
namespace {

std::vector<std::string> titles(const StepByStepExplanation& e) {
  std::vector<std::string> out;
  for (const Step& s : e.steps) out.push_back(s.title);
  return out;
}

// A failed result is recorded as a test failure and replaced by an empty explanation, so value()
// is read only on success and a table case goes on to its title comparison.
StepByStepExplanation steps_of(const Expression& e, std::uint32_t order) {
  auto r = derivative_with_steps(e, x_var, order);
  EXPECT_TRUE(r.ok());
  return r.ok() ? r.value() : StepByStepExplanation{};
}

using Titles = std::vector<std::string>;

TEST(DerivativeSteps, TitlesByRule) {
  struct Case {
    Expression input;
    std::uint32_t order;
    Titles expected;
  };
  // Order 0 gives a single step. For x^3 at order 2 one opening title covers both orders: four
  // power rule steps, the line closing order 1, then six product rule steps, because the second
  // round starts from 3*x^2, a product. That makes 12 titles, with no closing "Result". A matrix
  // symbol named x counts as a different variable from the scalar x.
  const Case cases[] = {
      {parse("x^5 + y"), 0, {"Zero Order Derivative"}},
      {x, 1, {"Find Derivative of x", "Differentiate Variable", "Derivative of Variable", "Result"}},
      {parse("y"), 1, {"Find Derivative of y", "Different Variable", "Result"}},
      {Expression::symbol(Symbol::matrix("x")), 1, {"Find Derivative of x", "Different Variable", "Result"}},
      {num(5), 1, {"Find Derivative of " + display_text(num(5)), "Identify Constant", "Derivative of Constant",
       "Result"}},
      {parse("x^3"), 2,
       {"Find 2-Order Derivative", "Identify Power Function", "Power Rule", "Apply Power Rule", "Simplify",
        "1-Order Derivative Complete", "Identify Product", "Product Rule", "State Product Rule",
        "Differentiate First Function", "Differentiate Second Function", "Apply Product Rule Formula"}},
      {parse("x^2 + sin(x)"), 1,
       {"Find Derivative of " + display_text(parse("x^2 + sin(x)")), "Identify Sum", "Apply Sum Rule", "Differentiate Term 1",
        "Differentiate Term 2", "Combine Results"}},
      {parse("sin(x^2)"), 1,
       {"Find Derivative of " + display_text(parse("sin(x^2)")), "Identify Composite Function", "Chain Rule", "State Chain Rule",
        "Differentiate Outer Function", "Differentiate Inner Function", "Multiply Results"}},
      {parse("x^x"), 1, {"Find Derivative of " + display_text(parse("x^x")), "Apply General Power Rule"}},
      {parse("x*y*z"), 1, {"Find Derivative of " + display_text(parse("x*y*z")), "Apply General Product Rule"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(display_text(c.input));
    StepByStepExplanation e = steps_of(c.input, c.order);
    EXPECT_EQ(titles(e), c.expected);
    EXPECT_EQ(e.total_steps, e.steps.size());
    // The reference simplifies after each order: x^3 becomes 3*x^2, then 6*x. At order 0 the input
    // itself is expected, with no simplification.
    EXPECT_EXPR(e.final_expression, c.order == 0 ? c.input : [&] {
      Expression d = c.input;
      for (std::uint32_t k = 0; k < c.order; ++k) d = quorvane::derivative(d, x_var).simplify();
      return d;
    }());
  }
}

TEST(DerivativeSteps, TextsOfTheRules) {
  StepByStepExplanation power = explain_power_rule(x, num(3));
  ASSERT_EQ(power.steps.size(), 4u);
  const std::string three = display_text(num(3));
  EXPECT_EQ(power.steps[0].description, "Function is a power: x^" + three);
  EXPECT_TRUE(power.steps[1].description.ends_with("we have n = 3"));
  // The last step shows the exponent already lowered, 3 - 1 = 2, inside parentheses.
  EXPECT_EQ(power.steps[3].description, three + "*x^(" + display_text(num(2)) + ")");
  EXPECT_EXPR(power.final_expression, canon("3*x^2"));
  EXPECT_EQ(power.rules_used, std::vector<std::string>{"Power Rule"});
  EXPECT_EXPR(explain_power_rule(x, num(-1)).final_expression, canon("-1*x^(-2)"));

  StepByStepExplanation quotient = explain_quotient_rule(x, parse("x + 1"), x_var);
  ASSERT_EQ(quotient.steps.size(), 7u);
  EXPECT_EQ(quotient.steps[0].description, "Numerator: x\nDenominator: " + display_text(parse("x + 1")));
  EXPECT_EQ(quotient.steps[2].latex, "\\frac{f' \\cdot g - f \\cdot g'}{g^2}");
  // With f = x and g = x + 1 both derivatives are 1, so f'*g - f*g' is 1*(x+1) - x*1, and the
  // division by g^2 appears as the power -2.
  EXPECT_EXPR(quotient.final_expression, canon("(1*(x+1) - x*1)*(x+1)^(-2)"));

  StepByStepExplanation chain = steps_of(parse("sin(x^2)"), 1);
  // Index 4 is "Differentiate Outer Function" in the chain rule's title order. Only the start of
  // the text is compared, up to the inner function put in for u.
  EXPECT_TRUE(chain.steps[4].description.starts_with("d/du[sin(u)] = sin\nEvaluated at u = " +
                                                      display_text(parse("x^2")) + ": "));

  // A tree too deep for LaTeX still yields every step, with fallbacks.
  Expression deep = x;
  for (int k = 0; k < 1100; ++k) deep = Expression::function("sin", {deep});
  // Order 0 avoids differentiating the 1100 nested calls, so only the rendering of the input is
  // exercised.
  StepByStepExplanation fallback = steps_of(deep, 0);
  EXPECT_EQ(fallback.steps[0].latex, "f(x)");
}

TEST(SumExplanations, StepsByShape) {
  const Expression n = Expression::symbol("n");
  struct Case {
    Expression summand;
    Expression end;
    Titles expected;
    std::uint64_t count;
  };
  // Here count leaves out the introduction and the final result, unlike the derivative steps,
  // where the total equals the list size: four titles give 2, three give 1, two give 0. Exponent 7
  // still gets a power sum step while 101 gets none, so a shape without a known formula goes
  // straight from introduction to result.
  const Case cases[] = {
      {x, num(10),
       {"Summation Introduction", "Arithmetic Series Detected", "Arithmetic Series Formula", "Final Result"}, 2},
      {parse("x^2"), n, {"Summation Introduction", "Power Sum: Sum of Squares", "Final Result"}, 1},
      {parse("x^7"), n, {"Summation Introduction", "Power Sum: Higher Powers", "Final Result"}, 1},
      {Expression::raw_pow(x, num(101)), n, {"Summation Introduction", "Final Result"}, 0},
      {parse("sin(x)"), n, {"Summation Introduction", "Final Result"}, 0},
      {Expression::symbol(Symbol::matrix("x")), n, {"Summation Introduction", "Final Result"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(display_text(c.summand));
    StepByStepExplanation e = explain_finite_sum(c.summand, x_var, num(1), c.end);
    EXPECT_EQ(titles(e), c.expected);
    EXPECT_EQ(e.total_steps, c.count);
    EXPECT_EQ(e.rules_used, std::vector<std::string>{"Summation"});
  }
  // A lower bound other than 1 must enter both the text and the value: 3 + 4 + 5 = 12.
  StepByStepExplanation three_to_five = explain_finite_sum(x, x_var, num(3), num(5));
  EXPECT_NE(three_to_five.steps[1].description.find('3'), std::string::npos);
  EXPECT_EXPR(three_to_five.final_expression, num(12));
  EXPECT_NE(explain_finite_sum(parse("x^7"), x_var, num(1), n).steps[1].description.find('7'), std::string::npos);

  // The exponent is a float here, and the convergence test must still accept it. The final
  // expression stays an infinite_sum call, so convergence is reported without a closed value.
  StepByStepExplanation converges = explain_infinite_sum(parse("x^(-2.0)"), x_var, num(1));
  EXPECT_EQ(titles(converges), (Titles{"Infinite Series Introduction", "Convergence Test", "Final Result"}));
  EXPECT_EQ(converges.total_steps, 1u);
  EXPECT_TRUE(converges.final_expression.is_function("infinite_sum"));
  StepByStepExplanation geometric = explain_infinite_sum(parse("0.5^x"), x_var, num(0));
  EXPECT_EQ(geometric.steps[1].title, "Divergence Detected");
  EXPECT_NE(geometric.steps[1].description.find("convergence cannot be determined automatically"), std::string::npos);
  EXPECT_EQ(geometric.rules_used, std::vector<std::string>{"Infinite Sum"});
}

}  // namespace
}  // namespace calculus_test
