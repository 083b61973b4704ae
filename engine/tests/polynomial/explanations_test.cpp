// The gcd, division and content explanations: their steps, rules, counts
// and final expressions on the cases that pick each branch.
#include <string>
#include <vector>

#include "polynomials/explanations/polynomial_explanations.hpp"
#include "core/display.hpp"
#include "support.hpp"

namespace {

using namespace polynomial_test;

// The titles come back in step order, so one comparison against a Titles list pins the number,
// order and wording of the steps together.
std::vector<std::string> titles(const StepByStepExplanation& e) {
  std::vector<std::string> out;
  for (const Step& s : e.steps) out.push_back(s.title);
  return out;
}

// The size check has to come first: with a tail longer than the text the unsigned subtraction
// would wrap, and compare would throw out_of_range.
bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

using Titles = std::vector<std::string>;

TEST(PolynomialExplanations, GcdCases) {
  const auto integers = explain_poly_gcd_impl(num(12), num(18));
  // The parentheses around the braced list keep the macro from splitting it at its commas.
  EXPECT_EQ(titles(integers), (Titles{"Polynomial GCD", "Integer GCD"}));
  const std::string t12 = display_text(num(12)), t18 = display_text(num(18));
  EXPECT_EQ(integers.steps[0].description, "Compute GCD of " + t12 + " and " + t18);
  EXPECT_TRUE(ends_with(integers.steps[1].description, "\nGCD(" + t12 + ", " + t18 + ") = " + display_text(num(6))));
  EXPECT_EQ(integers.final_expression, num(6));
  // total_steps is not steps.size(): two steps are listed here and the count is 0. Wherever these
  // tests check both, the count is two lower, as with five titles and 3 for the classical case.
  EXPECT_EQ(integers.total_steps, 0u);
  EXPECT_EQ(integers.rules_used, (Titles{"Initial", "Euclidean Algorithm"}));

  // 0 and 0 report 0, as polynomial_gcd does.
  const auto zeros = explain_poly_gcd_impl(num(0), num(0));
  EXPECT_EQ(zeros.final_expression, num(0));
  // The "= " in the tail matters, since a bare 0 would also match a result such as 10.
  EXPECT_TRUE(ends_with(zeros.steps[1].description, "= " + display_text(num(0))));

  const auto zero_first = explain_poly_gcd_impl(num(0), P("x^2 + 1"));
  EXPECT_EQ(zero_first.steps[1].title, "Zero Input");
  EXPECT_EQ(zero_first.steps[1].description, "GCD(0, b) = |b|\nResult: " + display_text(P("x^2 + 1")));
  EXPECT_EQ(zero_first.final_expression, P("x^2 + 1"));
  EXPECT_EQ(explain_poly_gcd_impl(P("x"), num(1)).final_expression, num(1));

  const auto classical = explain_poly_gcd_impl(P("x^2 - 1"), P("x - 1"));
  EXPECT_EQ(titles(classical), (Titles{"Polynomial GCD", "Analyze Polynomial Characteristics", "Algorithm Selection",
                                       "Euclidean Algorithm", "GCD Result"}));
  EXPECT_EQ(classical.steps[1].description,
            "Variables: x (univariate)\nMaximum degree: 2\nCharacteristics: low-degree (classical methods efficient)");
  EXPECT_NE(classical.steps[2].description.find("Selected: Classical Euclidean Algorithm"), std::string::npos);
  EXPECT_TRUE(same(classical.final_expression, P("x - 1")));
  EXPECT_EQ(classical.total_steps, 3u);

  // Two terms at degree 15 pick the sparse branch, where the degree 2 pair above stays with the
  // classical one.
  const auto sparse = explain_poly_gcd_impl(P("x^15 + 1"), P("x"));
  EXPECT_EQ(sparse.steps.size(), 8u);
  EXPECT_NE(sparse.steps[2].description.find("sparse polynomial benefits"), std::string::npos);
  EXPECT_EQ(sparse.steps[3].title, "Zippel Modular GCD Overview");

  // Several variables: the multivariate method, the variables in name
  // order, and the gcd in both variables.
  const auto multi = explain_poly_gcd_impl(P("y*x"), P("x"));
  // The 33 characters run through the line break to "Ma", so the variable list must end after y.
  // The operand is written y*x, which shows that the order x, y does not follow the input.
  EXPECT_EQ(multi.steps[1].description.substr(0, 33), "Variables: x, y (multivariate)\nMa");
  EXPECT_EQ(multi.steps.size(), 8u);
  EXPECT_TRUE(same(multi.final_expression, P("x")));

  // A gcd refused by a bound closes with an error step and 1.
  const auto refused = explain_poly_gcd_impl(P("x^100001 + x"), P("x^2 + x"));
  EXPECT_EQ(refused.steps.back().title, "Error");
  EXPECT_EQ(refused.steps.back().description, "GCD computation failed: GCD computation failed: degree above 1000");
  // The 1 is a fallback and not the gcd, since x divides both operands; only the closing error
  // step tells the two apart.
  EXPECT_EQ(refused.final_expression, num(1));
}

TEST(PolynomialExplanations, DivisionCases) {
  const auto low = explain_poly_division_impl(P("x^2 + 1"), P("x^3"), x);
  EXPECT_EQ(titles(low), (Titles{"Polynomial Division", "Identify Degrees", "Divisor Degree Too High", "Result"}));
  EXPECT_EQ(low.steps[2].description,
            "Since divisor degree (3) > dividend degree (2), quotient = 0 and remainder = dividend");
  // The final expression of a division is the quotient, here 0; the remainder x^2 + 1 is not what
  // it carries.
  EXPECT_EQ(low.final_expression, num(0));
  EXPECT_EQ(low.total_steps, 2u);

  const auto by_zero = explain_poly_division_impl(P("x^2"), num(0), x);
  EXPECT_EQ(titles(by_zero), (Titles{"Polynomial Division", "Identify Degrees", "Division by Zero"}));
  // With no quotient to give, the dividend itself is the final expression, unlike the 0 of the
  // case above.
  EXPECT_EQ(by_zero.final_expression, P("x^2"));
  EXPECT_EQ(by_zero.total_steps, 1u);

  const auto not_poly = explain_poly_division_impl(P("sin(x)"), P("x"), x);
  // The refusal takes the place of "Identify Degrees" as the second step, because sin(x) has no
  // degree in x to report.
  EXPECT_EQ(not_poly.steps[1].description, "The dividend sin(x) is not a polynomial in x");
  EXPECT_EQ(not_poly.total_steps, 0u);

  const auto full = explain_poly_division_impl(P("x^2 - 1"), P("x - 1"), x);
  EXPECT_EQ(full.steps.back().title, "Division Complete");
  EXPECT_TRUE(same(full.final_expression, P("x + 1")));
  // Rules and titles are separate lists: the last rule is "Result" while the last step is titled
  // "Division Complete".
  EXPECT_EQ(full.rules_used.back(), "Result");
}

TEST(PolynomialExplanations, ContentCases) {
  const auto content = explain_poly_factorization_impl(P("6*x^2 + 12*x + 18"), x);
  EXPECT_EQ(titles(content), (Titles{"Polynomial Factorization", "Extract Content", "Content Found", "Primitive Part"}));
  // The content is the gcd of the coefficients: 6, 12 and 18 give 6, which leaves 1, 2 and 3 for
  // the primitive part.
  EXPECT_EQ(content.steps[2].description, "Content = " + display_text(num(6)));
  EXPECT_TRUE(same(content.steps[3].expression, P("x^2 + 2*x + 3")));
  // Content times primitive part, 6*(x^2 + 2*x + 3), must still equal the input.
  EXPECT_TRUE(same(content.final_expression, P("6*x^2 + 12*x + 18")));
  EXPECT_EQ(content.total_steps, 2u);

  // Coefficients 1 and 1 have gcd 1, so there is no content to take out.
  EXPECT_EQ(explain_poly_factorization_impl(P("x + 1"), x).steps.back().title, "Already Primitive");
  EXPECT_EQ(explain_poly_factorization_impl(P("sin(x)"), x).steps.back().description, "sin(x) is not a polynomial in x");
}

}  // namespace
