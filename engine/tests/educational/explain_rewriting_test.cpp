/*
 * Runs the step-by-step explanations of expansion, factorization and simplification on small
 * expressions and compares step titles, descriptions, rules and final results. The raw builders
 * keep products such as x * 1 as written, so both inputs and expected results show the exact tree,
 * with no tidying in between. A shared helper checks the frame common to all three kinds, and each
 * table of cases then checks what is particular to its rewriting. The remaining tests cover the
 * limits: the number of products in an expansion, and the rounds and total text of a
 * simplification.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/display.hpp"
#include "educational/explain_expansion.hpp"
#include "educational/explain_factorization.hpp"
#include "educational/explain_simplification.hpp"
#include "simplify/expand/expand.hpp"
#include "shared/builders.hpp"

namespace quorvane {
namespace {

using test_support::sym;
using test_support::num;
using test_support::raw_add;
using test_support::raw_mul;
using test_support::raw_pow;

// The ends of the 64-bit range drive the overflow cases: the magnitude of kMin, 2^63, does not fit
// in a signed 64-bit integer.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

std::vector<std::string> titles_of(const StepByStepExplanation& e) {
  std::vector<std::string> titles;
  for (const Step& step : e.steps) titles.push_back(step.title);
  return titles;
}

// Every explanation of these rewritings: the given step first, no LaTeX,
// the final expression on the last step, the count leaving both ends out.
void expect_framed(const StepByStepExplanation& e, const Expression& input, const std::string& prefix) {
  // The count below subtracts two from an unsigned size, so fewer than two steps would wrap
  // around; the assertion leaves the helper first.
  ASSERT_GE(e.steps.size(), 2u);
  // The whole expected step is built and compared at once, so a stray value in another compared
  // field of the first step fails too.
  EXPECT_EQ(e.steps.front(), [&] {
    Step given("Given Expression", prefix + display_text(input));
    given.rule_applied = "Initial";
    given.expression = input;
    return given;
  }());
  EXPECT_EQ(e.initial_expression, input);
  EXPECT_EQ(e.steps.back().expression, e.final_expression);
  // Five steps, for example, give a total of 3.
  EXPECT_EQ(e.total_steps, e.steps.size() - 2);
  for (const Step& step : e.steps) EXPECT_FALSE(step.latex.has_value());
}

StepByStepExplanation expansion_of(const Expression& e) {
  auto result = explain_expansion(e);
  EXPECT_TRUE(result.ok());
  return std::move(result).value();
}

TEST(ExplainExpansion, Cases) {
  const Expression x = sym("x");
  const Expression x_plus_1 = raw_add({x, num(1)});
  struct Case {
    Expression input;
    std::vector<std::string> titles;
    Expression result;
  };
  // Expected sums keep each product unevaluated and in order, left factor first: (x + 1)^2 gives
  // x*x + x*1 + 1*x + 1*1. A cube and a product of three sums are left alone, as are a plain sum
  // and a product without a sum.
  const Case cases[] = {
      {raw_pow(x_plus_1, num(2)),
       {"Given Expression", "Binomial Square", "Identify Pattern", "Apply FOIL", "Final Expanded Form"},
       raw_add({raw_mul({x, x}), raw_mul({x, num(1)}), raw_mul({num(1), x}), raw_mul({num(1), num(1)})})},
      {raw_mul({num(2), raw_add({x, num(3)})}),
       {"Given Expression", "Distribute Factor", "Result of Distribution", "Final Expanded Form"},
       raw_add({raw_mul({num(2), x}), raw_mul({num(2), num(3)})})},
      {raw_mul({raw_add({x, num(3)}), sym("y")}),
       {"Given Expression", "Distribute Factor", "Result of Distribution", "Final Expanded Form"},
       raw_add({raw_mul({x, sym("y")}), raw_mul({num(3), sym("y")})})},
      {x_plus_1, {"Given Expression", "Already Expanded"}, x_plus_1},
      {raw_pow(x_plus_1, num(3)), {"Given Expression", "Already Expanded"}, raw_pow(x_plus_1, num(3))},
      {raw_mul({x_plus_1, x_plus_1, x_plus_1}), {"Given Expression", "Already Expanded"},
       raw_mul({x_plus_1, x_plus_1, x_plus_1})},
      {raw_mul({x, sym("y")}), {"Given Expression", "Already Expanded"}, raw_mul({x, sym("y")})},
  };
  for (const Case& c : cases) {
    // Names the input in failures reported from inside the shared helper, where the case would
    // otherwise be unknown.
    SCOPED_TRACE(c.input.fmt_debug());
    const StepByStepExplanation e = expansion_of(c.input);
    expect_framed(e, c.input, "Expand: ");
    EXPECT_EQ(titles_of(e), c.titles);
    EXPECT_EQ(e.final_expression, c.result);
    // An untouched input yields exactly two steps, the given one and the notice, and then no rule
    // is listed.
    const bool changed = c.titles.size() > 2;
    EXPECT_EQ(e.rules_used, changed ? std::vector<std::string>{"Expansion"} : std::vector<std::string>{});
  }
  const StepByStepExplanation square = expansion_of(raw_pow(x_plus_1, num(2)));
  EXPECT_EQ(square.total_steps, 3u);
  EXPECT_EQ(square.steps[1].description,
            "Expand (" + display_text(x_plus_1) + ")^2 using (a + b)^2 = a^2 + 2ab + b^2");
  // The middle step shows the square as a product of two equal sums before the terms are
  // multiplied out.
  EXPECT_EQ(square.steps[2].expression, raw_mul({x_plus_1, x_plus_1}));
  EXPECT_EQ(square.steps[2].rule_applied, "FOIL Method");
}

TEST(ExplainExpansion, RefusesMoreProductsThanTheBound) {
  std::vector<Expression> terms;
  // A sum of 501 terms times itself makes 251,001 products, just past the bound. The square and
  // the written-out product must both be refused, since they cost the same.
  for (int i = 0; i < 501; ++i) terms.push_back(sym(("x" + std::to_string(i)).c_str()));
  const Expression big = raw_add(terms);
  EXPECT_FALSE(explain_expansion(raw_pow(big, num(2))).ok());
  EXPECT_FALSE(explain_expansion(raw_mul({big, big})).ok());
  // With 500 terms left the product count is exactly 250,000, which is still accepted, so the
  // bound is inclusive.
  terms.pop_back();
  EXPECT_TRUE(explain_expansion(raw_mul({raw_add(terms), raw_add(terms)})).ok());  // 250,000 products
}

TEST(ExplainFactorization, Cases) {
  const Expression x = sym("x");
  const Expression y = sym("y");
  struct Case {
    Expression input;
    std::string gcf;  // empty: Already Factored
    Expression factored;
  };
  // The factor is positive even when all coefficients are negative: -4x - 6 gives 2 * (-2x - 3).
  // In 4x + 0 the zero neither blocks the factor nor stays as a term, and the one remaining term
  // is not wrapped in a sum. A common factor of 1, as in 6x + 9y + 4, means there is nothing to
  // take out.
  const Case cases[] = {
      {raw_add({raw_mul({num(6), x}), num(9)}), "3", raw_mul({num(3), raw_add({raw_mul({num(2), x}), num(3)})})},
      {raw_add({raw_mul({num(-4), x}), num(-6)}), "2", raw_mul({num(2), raw_add({raw_mul({num(-2), x}), num(-3)})})},
      {raw_add({raw_mul({num(4), x}), num(0)}), "4", raw_mul({num(4), raw_mul({num(1), x})})},
      {raw_add({raw_mul({num(6), x}), raw_mul({num(9), y}), num(4)}), "", {}},
      {raw_add({x, num(2)}), "", {}},
      {num(6), "", {}},
      {raw_add({num(-6)}), "", {}},
      {raw_add({num(6)}), "6", raw_mul({num(6), num(1)})},
      // Coefficients of -2^63: the factor is found on magnitudes.
      {raw_add({raw_mul({num(kMin), x}), num(kMin)}), "9223372036854775808",
       raw_mul({Expression::big_integer(mpz_class("9223372036854775808")), raw_add({raw_mul({num(-1), x}), num(-1)})})},
      {raw_add({raw_mul({num(kMin), x}), num(6)}), "2",
       raw_mul({num(2), raw_add({raw_mul({num(kMin / 2), x}), num(3)})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.fmt_debug());
    const StepByStepExplanation e = explain_factorization(c.input);
    expect_framed(e, c.input, "Factor: ");
    // An empty string marks the unchanged cases; their default-built expected expression is not
    // read, because the loop goes on before reaching it.
    if (c.gcf.empty()) {
      EXPECT_EQ(titles_of(e), (std::vector<std::string>{"Given Expression", "Already Factored"}));
      EXPECT_EQ(e.final_expression, c.input);
      EXPECT_TRUE(e.rules_used.empty());
      continue;
    }
    EXPECT_EQ(titles_of(e), (std::vector<std::string>{"Given Expression", "Find Greatest Common Factor",
                                                      "Factor Out GCF", "Final Factored Form"}));
    EXPECT_EQ(e.steps[1].description, "GCF of all terms = " + c.gcf);
    EXPECT_EQ(e.final_expression, c.factored);
    // The factored form is a product of two operands, the common factor first, so operand 1 is
    // what remains in the parentheses.
    EXPECT_EQ(e.steps[2].description, c.gcf + " * (" + display_text(c.factored.operands()[1]) + ")");
    EXPECT_EQ(e.rules_used, std::vector<std::string>{"Factorization"});
  }
}

TEST(ExplainSimplification, Cases) {
  const Expression x = sym("x");
  const Expression y = sym("y");
  struct Case {
    Expression input;
    std::vector<std::string> titles;
    Expression result;
  };
  // Each round applies one rule and adds one step, so x^1 * 2 first loses its power and then has
  // its coefficient moved to the front. Like terms combine when they are all bare or all carry
  // coefficients: 2x + 3x becomes 5x, while x + 3x stays. Where adding or multiplying coefficients
  // would overflow, the whole expression is kept, so x + x + kMax + 1 does not even become 2x.
  const Case cases[] = {
      {raw_pow(x, num(1)), {"Given Expression", "Power Rule: x^1 = x", "Final Simplified Form"}, x},
      {raw_pow(x, num(0)), {"Given Expression", "Power Rule: x^0 = 1", "Final Simplified Form"}, num(1)},
      {raw_mul({num(0), y}), {"Given Expression", "Zero Property", "Final Simplified Form"}, num(0)},
      {raw_add({raw_mul({num(2), x}), raw_mul({num(3), x})}),
       {"Given Expression", "Combine Like Terms", "Final Simplified Form"}, raw_mul({num(5), raw_mul({x})})},
      {raw_add({raw_mul({num(2), x}), raw_mul({num(-2), x})}),
       {"Given Expression", "Combine Like Terms", "Final Simplified Form"}, num(0)},
      {raw_add({x, raw_mul({num(3), x})}), {"Given Expression", "Final Simplified Form"},
       raw_add({x, raw_mul({num(3), x})})},
      {raw_add({x, num(0)}), {"Given Expression", "Apply Identity Rules", "Final Simplified Form"}, x},
      {raw_mul({x, num(1), y}), {"Given Expression", "Apply Identity Rules", "Final Simplified Form"}, raw_mul({x, y})},
      {raw_mul({num(2), x, num(3)}), {"Given Expression", "Multiply Coefficients", "Final Simplified Form"},
       raw_mul({num(6), x})},
      {raw_mul({raw_pow(x, num(1)), num(2)}),
       {"Given Expression", "Simplify Power in Product", "Multiply Coefficients", "Final Simplified Form"},
       raw_mul({num(2), x})},
      // Groups keep the order in which they are first met.
      {raw_add({y, x, y, x, num(1)}), {"Given Expression", "Combine Like Terms", "Final Simplified Form"},
       raw_add({raw_mul({num(2), y}), raw_mul({num(2), x}), num(1)})},
      // 64-bit overflow leaves the sum or product as it is.
      {raw_add({raw_mul({num(kMax), x}), raw_mul({num(1), x})}), {"Given Expression", "Final Simplified Form"},
       raw_add({raw_mul({num(kMax), x}), raw_mul({num(1), x})})},
      {raw_add({x, x, num(kMax), num(1)}), {"Given Expression", "Final Simplified Form"},
       raw_add({x, x, num(kMax), num(1)})},
      {raw_mul({num(kMin), num(-1), x}), {"Given Expression", "Final Simplified Form"},
       raw_mul({num(kMin), num(-1), x})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.fmt_debug());
    const StepByStepExplanation e = explain_simplification(c.input);
    expect_framed(e, c.input, "Simplify: ");
    EXPECT_EQ(titles_of(e), c.titles);
    EXPECT_EQ(e.final_expression, c.result);
    // Unlike the other two explanations, this one lists its rule even when no rewriting step was
    // made.
    EXPECT_EQ(e.rules_used, std::vector<std::string>{"Simplification"});
  }
  EXPECT_EQ(explain_simplification(raw_mul({num(0), y})).steps[1].description,
            "Any expression multiplied by 0 equals 0\nResult: 0");
  // The description carries the outcome on a second line, after the rule in words.
  EXPECT_EQ(explain_simplification(raw_pow(x, num(0))).steps[1].description,
            "Any expression to the power of 0 equals 1\nResult: 1");
}

TEST(ExplainSimplification, RoundsAreCapped) {
  // Each round turns one x^1 into x, so five more factors than the allowed rounds guarantee that
  // the cap, and not a lack of work, ends the run.
  std::vector<Expression> factors(kMaxSimplificationRounds + 5, raw_pow(sym("x"), num(1)));
  const Expression input = raw_mul(factors);
  const StepByStepExplanation e = explain_simplification(input);
  // One step for each round, plus the given and final steps.
  EXPECT_EQ(e.steps.size(), kMaxSimplificationRounds + 2);
  EXPECT_EQ(e.steps.back().title, "Final Simplified Form");
  // Replacing x^1 by x keeps the number of factors, and the last one is still a power because the
  // rounds work from the left.
  EXPECT_EQ(e.final_expression.operands().size(), factors.size());
  EXPECT_TRUE(e.final_expression.operands().back().is_pow());
}

TEST(ExplainSimplification, TextIsCapped) {
  // Each round writes the whole product again: about 4 MB per step.
  std::vector<Expression> factors(40, raw_pow(sym("x"), num(1)));
  // The huge sum stands after the 40 powers, so it is written out again in each round while the
  // powers are reduced one by one.
  factors.push_back(raw_add(std::vector<Expression>(1'000'000, sym("x"))));
  const StepByStepExplanation e = explain_simplification(raw_mul(factors));
  std::size_t text = 0;
  // The given and final steps are left out of the total, which covers only the steps made by
  // rounds.
  for (std::size_t i = 1; i + 1 < e.steps.size(); ++i) text += e.steps[i].description.size();
  EXPECT_GT(text, kMaxSimplificationText);
  // The text may pass the cap by the step that crosses it, about 4 MB here; the 8 MiB margin
  // leaves room for that.
  EXPECT_LT(text, kMaxSimplificationText + (std::size_t{8} << 20));
  // Reducing all 40 powers would take at least 40 steps, so a smaller count shows that the text
  // cap stopped the run.
  EXPECT_LT(e.steps.size(), 40u);
  // The sum is still at index 40, uncombined, since the run ended before its turn.
  EXPECT_TRUE(e.final_expression.operands()[40].is_add());
}

}  // namespace
}  // namespace quorvane
