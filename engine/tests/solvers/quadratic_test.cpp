/*
 * Checks QuadraticSolver on equations up to degree two, from the coefficients it reads to the
 * roots and the explanation it returns. The results depend on the path taken: a non-zero x²
 * coefficient leads to the quadratic formula, a zero one to the linear or constant case, and other
 * shapes to an empty partial result. Roots are compared in order, exactly where they are exact and
 * to the last bit for several of the floats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "solving/solvers/quadratic.hpp"
#include "core/expression_data.hpp"
#include "support.hpp"
#include "shared/symbols.hpp"

using namespace solver_test;

namespace {

// The negation of this value does not fit 64 bits. In the table below −x + kMin = 0 has the root
// kMin itself, while x + kMin = 0 has the root 2^63, which needs a big number.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
using test_support::x;
using test_support::y;

// The root with +√ comes first, which is not always the larger one: x·(1 − x) has a = −1 and b =
// 1, so the first root is (−1 + 1) ÷ −2 = 0 and the second (−1 − 1) ÷ −2 = 1. In the case with
// 6000000000, b² = 3.6·10¹⁹ exceeds 64 bits, although the discriminant 4·10¹⁸ and both roots fit.
// A fractional root of a true quadratic is a float, that of a linear equation a fraction.
TEST(QuadraticSolver, Solves) {
  const struct {
    Expression equation;
    SolverResult expected;
  } cases[] = {
      {parse("x^2 - 5x + 6"), multiple({num(3), num(2)})},
      {parse("x^2 - 4"), multiple({num(2), num(-2)})},
      {Expression::relation(parse("x^2"), num(4), RelationType::Equal), multiple({num(2), num(-2)})},
      {parse("x^2 - 2x + 1"), single(num(1))},
      {parse("4x^2 + 4x + 1"), single(flt(-0.5))},
      {parse("2x^2 + 3x + 1"), multiple({flt(-0.5), num(-1)})},
      {parse("x^2 + 1"), multiple({complex(0.0, 1.0), complex(0.0, -1.0)})},
      {parse("x^2 - 6000000000x + 8000000000000000000"), multiple({num(4000000000), num(2000000000)})},
      {parse("0*x^2 + 2x + 4"), single(num(-2))},
      {parse("2x + 3"), single(rat(-3, 2))},
      {parse("3x + 1"), single(rat(-1, 3))},
      {Expression::add({Expression::mul({num(-1), x}), num(kMin)}), single(num(kMin))},
      {Expression::add({x, num(kMin)}), single(Expression::big_rational(mpq_class(mpz_class(1) << 63)))},
      {parse("5"), none()},
      {parse("0"), all()},
      // A product is multiplied out first.
      {parse("(x - 1)*(x - 2)"), multiple({num(2), num(1)})},
      {parse("x*(1 - x)"), multiple({num(0), num(1)})},
      // Equations of another degree, and other relations, are not solved
      // here, and not denied roots either.
      {parse("x^3 + x"), partial({})},
      {parse("x^3 - 1"), partial({})},
      {parse("sin(x) + x"), partial({})},
      {Expression::relation(x, num(3), RelationType::Greater), partial({})},
  };
  for (const auto& c : cases)
    EXPECT_RESULT(QuadraticSolver().solve(c.equation, x_var), c.expected) << c.equation.fmt_debug();
}

TEST(QuadraticSolver, IrrationalRootsAreAccurateFloats) {
  // Without a linear term both roots are ±√(b² − 4ac) ÷ 2a, correctly
  // rounded: √8 ÷ 2 and its negative, to the last bit.
  for (const char* text : {"x^2 - 2", "3x^2 - 7", "-5x^2 + 11"}) {
    const Expression a = parse(text).simplify();
    const SolverResult r = QuadraticSolver().solve(a, x_var);
    // Both roots are read by index below, so any other kind of result must stop the test first.
    ASSERT_EQ(r.kind(), SolverResultKind::Multiple) << text;
    EXPECT_EQ(r.solutions()[0].float_value(), -r.solutions()[1].float_value()) << text;
  }
  const SolverResult r = QuadraticSolver().solve(parse("x^2 - 2"), x_var);
  // Here b² − 4ac = 0 + 8. Plain equality is intended: a root off by one bit must fail.
  EXPECT_EQ(r.solutions()[0].float_value(), std::sqrt(8.0) / 2.0);
  EXPECT_EQ(r.solutions()[1].float_value(), -1.4142135623730951);
  // The small root of x² + 10⁹x + 1 is not lost to cancellation, and is no
  // integer 0.
  const SolverResult wide = QuadraticSolver().solve(parse("x^2 + 1000000000x + 1"), x_var);
  // In doubles √(10¹⁸ − 4) rounds to 10⁹, so −b + √… would give exactly 0. The product of the
  // roots is c ÷ a = 1, which puts the small one at about −1 ÷ 10⁹.
  ASSERT_EQ(wide.kind(), SolverResultKind::Multiple);
  ASSERT_TRUE(wide.solutions()[0].is_float());
  EXPECT_DOUBLE_EQ(wide.solutions()[0].float_value(), -1e-9);
  EXPECT_DOUBLE_EQ(wide.solutions()[1].float_value(), -1e9);
}

// With a = 1, b = y and c = 1 the discriminant y² − 4 has no known sign, so it stays under the
// root and both solutions are returned without splitting into real and complex cases.
TEST(QuadraticSolver, SymbolicCoefficients) {
  const SolverResult r = QuadraticSolver().solve(parse("x^2 + y*x + 1"), x_var);
  ASSERT_EQ(r.kind(), SolverResultKind::Multiple);
  const Expression root = Expression::function("sqrt", {parse("y^2 - 4")});
  const Expression minus_y = Expression::mul({num(-1), y});
  EXPECT_EQ(r.solutions()[0], Expression::div(Expression::add({minus_y, root}), num(2)));
  EXPECT_EQ(r.solutions()[1], Expression::div(Expression::add({minus_y, Expression::mul({num(-1), root})}), num(2)));
  // There is no x² term, so the linear case applies with 3y² as the slope and 6 as the constant.
  EXPECT_RESULT(QuadraticSolver().solve(parse("3*y^2*x + 6"), x_var),
                single(Expression::div(num(-6), parse("3*y^2"))));
}

TEST(QuadraticSolver, ExtractCoefficients) {
  // Read as given: y²·x² + 3·y·x − 1 built without simplification.
  const Expression y2 = Expression::raw_pow(y, num(2));
  // The raw builders keep the factors in the order given, so x has to be found behind other
  // factors: 3·y·x must yield 3·y.
  const Expression e = Expression::raw_add({Expression::raw_mul({y2, Expression::raw_pow(x, num(2))}),
                                            Expression::raw_mul({num(3), y, x}), num(-1)});
  const auto k = QuadraticSolver::extract_quadratic_coefficients(e, x_var);
  EXPECT_EQ(k.a, y2);
  EXPECT_EQ(k.b, Expression::mul({num(3), y}));
  EXPECT_EQ(k.c, num(-1));
  // A term in x³ fits neither a nor b and ends up in c. The third coefficient can therefore still
  // contain x, and a caller must not take it for a constant unchecked.
  const auto cubic = QuadraticSolver::extract_quadratic_coefficients(parse("2*x^3*y + x"), x_var);
  EXPECT_EQ(cubic.a, num(0));
  EXPECT_EQ(cubic.b, num(1));
  EXPECT_EQ(cubic.c, parse("2*x^3*y"));
}

// The cases cover the different ends of the explanation. The discriminants are 25 − 24 = 1 and 0 −
// 4 = −4, which select the real and the complex wording; a = 0 leaves the formula early, for a
// linear equation or for a constant that cannot be 0. The cubic stops once it is seen not to be
// quadratic.
TEST(QuadraticSolver, ExplanationTexts) {
  const struct {
    Expression equation;
    std::vector<std::string> steps;
  } cases[] = {
      {parse("x^2 - 5x + 6"),
       {"Given Equation: Solve: 6 + x^2 + -5 \\cdot x = 0",
        "Extract Coefficients: Identified coefficients: a = 1, b = -5, c = 6",
        "Quadratic Formula: Applying quadratic formula: x = (-b ± √(b² - 4ac)) / (2a)",
        "Compute Discriminant: Discriminant Δ = b² - 4ac = 1",
        "Discriminant Analysis: Δ > 0: Equation has two distinct real solutions", "Solutions: x₁ = 3, x₂ = 2"}},
      {parse("x^2 + 1"),
       {"Given Equation: Solve: 1 + x^2 = 0", "Extract Coefficients: Identified coefficients: a = 1, b = 0, c = 1",
        "Quadratic Formula: Applying quadratic formula: x = (-b ± √(b² - 4ac)) / (2a)",
        "Compute Discriminant: Discriminant Δ = b² - 4ac = -4",
        "Discriminant Analysis: Δ < 0: Equation has two complex conjugate solutions",
        "Solutions: x₁ = 0 + 1i, x₂ = 0 + -1i"}},
      {parse("2x + 3"),
       {"Given Equation: Solve: 3 + 2 \\cdot x = 0", "Extract Coefficients: Identified coefficients: a = 0, b = 2, c = 3",
        "Special Case: Coefficient a = 0, this is actually a linear equation",
        "Linear Solution: Solving linear equation: 2x + 3 = 0"}},
      {parse("5"),
       {"Given Equation: Solve: 5 = 0", "Extract Coefficients: Identified coefficients: a = 0, b = 0, c = 5",
        "Special Case: Coefficient a = 0, this is actually a linear equation",
        "Degenerate Case: Non-zero constant = 0 has no solution"}},
      {parse("x^3 + x"),
       {"Given Equation: Solve: x + x^3 = 0", "Extract Coefficients: Identified coefficients: a = 0, b = 1, c = 0",
        "Not Quadratic: The equation is not quadratic in x"}},
  };
  for (const auto& c : cases) {
    const auto [result, explanation] = QuadraticSolver().solve_with_explanation(c.equation, x_var);
    // The explained path and the plain one must agree on the answer, including the empty one for
    // the cubic.
    EXPECT_RESULT(result, QuadraticSolver().solve(c.equation, x_var));
    EXPECT_EQ(step_texts(explanation), c.steps);
    EXPECT_EQ(explanation.total_steps, c.steps.size());
  }
}

}  // namespace
