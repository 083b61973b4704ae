/*
 * Checks the step-by-step account that accompanies a solved polynomial: its wording, its order,
 * and the conditions under which the search for rational roots is shown. Each test calls
 * polynomial_solve_with_explanation and takes apart the returned pair of result and explanation.
 * Full texts are compared where the wording matters, and titles or step counts where only the path
 * through the steps does.
 */
#include <gtest/gtest.h>

#include "solving/solvers/polynomial/educational.hpp"
#include "solving/solvers/polynomial/solver.hpp"
#include "support.hpp"

using namespace solver_test;

namespace {

TEST(PolynomialExplanation, CubicWithRationalRoot) {
  // The root 2 leaves the quotient x² + 2x + 4, whose discriminant is 4 − 16 = −12; this gives the
  // pair with real part −1 and imaginary part ±√3 ≈ ±1.732. One real root and three roots in total
  // are therefore reported.
  const auto [result, explanation] = polynomial_solve_with_explanation(parse("x^3 - 8"), x_var);
  // Explaining must not change the answer: the result has to equal that of the plain solver.
  EXPECT_RESULT(result, solve_polynomial(parse("x^3 - 8"), x_var));
  EXPECT_EQ(step_texts(explanation),
            (std::vector<std::string>{
                "Polynomial Equation: Solve polynomial equation: -8 + x^3 = 0\nDegree: 3 (cubic equation)",
                "Polynomial Solution Strategy: Strategy for degree 3 polynomial:\nTest rational roots using the "
                "Rational Root Theorem, then factor completely using synthetic division\nWe will use the Rational "
                "Root Theorem and factorization",
                "Rational Root Theorem: Apply Rational Root Theorem:\nPossible rational roots are p/q where:\n- p "
                "divides constant term: -8\n- q divides leading coefficient: 1\nCandidates: -8, -4, -2, -1, 1, 2, 4, 8",
                "Test Rational Root Candidate: Test x = 2:\nSubstitute into -8 + x^3:\nP(2) = 0 = 0 (Root found!)",
                "Synthetic Division: Factor out (x - 2) using synthetic division:\nDivide -8 + x^3 by (x - 2)",
                "Complete Factorization: Complete factorization:\n-8 + x^3 = (x - 2)\nEach factor gives a root",
                "Polynomial Solutions: Solutions to -8 + x^3 = 0:\nx = 2\nx = -1 + 1.7320508075688772i\n"
                "x = -1 + -1.7320508075688772i\nTotal: 3 roots found",
                "Verify Polynomial Root: Verify x = 2:\nSubstitute into original equation:\n-8 + x^3 = 0",
                "Fundamental Theorem of Algebra: By the Fundamental Theorem of Algebra, a polynomial of degree 3 has "
                "exactly 3 roots (counting multiplicity) in the complex numbers.\nWe found 1 real roots",
            }));
  EXPECT_EQ(explanation.total_steps, 9u);
}

// The candidates are p/q over the divisors q of the leading coefficient,
// so a rational root is among them.
TEST(PolynomialExplanation, CandidatesDivideByTheLeadingCoefficient) {
  // The polynomial is (2x − 1)(x² − 4). With p from 1, 2, 4 and q from 1, 2 the quotients are 1,
  // 2, 4 and 1/2; 2/2 and 4/2 repeat earlier values and are listed once. Both signs make eight
  // candidates.
  const auto [result, explanation] = polynomial_solve_with_explanation(parse("2x^3 - x^2 - 8x + 4"), x_var);
  EXPECT_RESULT(result, multiple({num(-2), rat(1, 2), num(2)}));
  const std::vector<std::string> texts = step_texts(explanation);
  // The texts at positions 2 and 3 are read next, so a shorter list must end the test here.
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[2], "Rational Root Theorem: Apply Rational Root Theorem:\nPossible rational roots are p/q where:\n- p "
                      "divides constant term: 4\n- q divides leading coefficient: 2\nCandidates: -4, -2, -1, -1/2, "
                      "1/2, 1, 2, 4");
  // The first 40 characters end with the minus sign: a negative candidate is tried first, but
  // which one is left open.
  EXPECT_EQ(texts[3].substr(0, 40), "Test Rational Root Candidate: Test x = -");
}

TEST(PolynomialExplanation, SearchStepsNeedAnIntegerConstantWithinTheBound) {
  // Reduces an explanation to its titles, so that these checks do not depend on the wording of the
  // steps.
  const auto titles = [](const char* text) {
    const auto [result, explanation] = polynomial_solve_with_explanation(parse(text), x_var);
    std::vector<std::string> out;
    for (const Step& s : explanation.steps) out.push_back(s.title);
    return out;
  };
  // The constant term of x³ − x is 0, which has no list of divisors to draw candidates from. The
  // roots are still found and verified, just without the search steps.
  const std::vector<std::string> without_search{"Polynomial Equation", "Polynomial Solution Strategy",
                                                "Polynomial Solutions", "Verify Polynomial Root",
                                                "Fundamental Theorem of Algebra"};
  EXPECT_EQ(titles("x^3 - x"), without_search);
  // 963761198400 has 6720 divisors: too many candidates to list.
  EXPECT_EQ(titles("x^3 - x - 963761198400"),
            (std::vector<std::string>{"Polynomial Equation", "Polynomial Solution Strategy", "Polynomial Solutions",
                                      "Fundamental Theorem of Algebra"}));
  // A 63-bit prime constant is factored at once: candidates ±1 and ±p.
  const auto prime = titles("x^3 - 9223372036854775783");
  // The third position is where the search begins if it is shown; in the lists above it is the
  // solutions step.
  EXPECT_EQ(prime[2], "Rational Root Theorem");
  // An inequality is not worked through, so its explanation has a single step.
  EXPECT_EQ(std::get<1>(polynomial_solve_with_explanation(parse("x^2 < 3"), x_var)).steps.size(), 1u);
}

}  // namespace
