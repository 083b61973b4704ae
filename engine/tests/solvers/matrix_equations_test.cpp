/*
 * Puts equations in an unknown matrix X through MatrixEquationSolver and checks what comes back,
 * both as a result and as explanatory text. The equations are built from the shared matrix symbols
 * below or from small number matrices, and mostly sit in tables that pair an input with its
 * expected outcome. The solver's static left and right divisions are also called directly, since
 * their errors carry a reason where solve gives just an empty partial result. Matrix products do
 * not commute, so the side on which the inverse is applied matters throughout.
 */
#include <gtest/gtest.h>

#include "solving/solvers/matrix_equations.hpp"
#include "core/expression_data.hpp"
#include "core/evaluation/exact.hpp"
#include "matrices/operations/matrix_expressions.hpp"
#include "core/matrix.hpp"
#include "support.hpp"

using namespace solver_test;

namespace {

const Symbol X_var = Symbol::matrix("X");
const Expression A = Expression::symbol(Symbol::matrix("A"));
const Expression B = Expression::symbol(Symbol::matrix("B"));
const Expression C = Expression::symbol(Symbol::matrix("C"));
const Expression X = Expression::symbol(X_var);
// A difference is written as a sum with a product by −1, so A·X − B becomes the sum of A·X and
// minus(B), which the solver reads as equal to 0.
Expression minus(const Expression& e) { return Expression::mul({num(-1), e}); }
Expression inv(const Expression& e) { return Expression::pow(e, num(-1)); }
// Each inner list is one row, so {{3}, {5}} is a column of two entries and {{3, 5}} a single row.
// Row lengths are not compared here; callers pass rows of equal length.
Expression numbers(std::vector<std::vector<std::int64_t>> rows) {
  std::vector<std::vector<Expression>> out;
  for (const auto& row : rows) {
    out.emplace_back();
    for (std::int64_t v : row) out.back().push_back(num(v));
  }
  return Expression::matrix(std::move(out));
}

// An equation is either a relation or a bare expression taken as equal to 0. Expected solutions
// are simplified before the comparison, so the table states them as plain products: A·X = B gives
// A⁻¹·B, while X·A = B gives B·A⁻¹.
TEST(MatrixEquationSolver, SolvesLeftAndRightDivisions) {
  const MatrixEquationSolver solver;
  const Expression zero_matrix = numbers({{0, 0}, {0, 0}});
  // The second row is twice the first, so the determinant is 1·4 − 2·2 = 0: there is no inverse
  // although no entry is zero.
  const Expression singular = numbers({{1, 2}, {2, 4}});
  const struct {
    Expression equation;
    SolverResult expected;
  } cases[] = {
      {Expression::add({Expression::mul({A, X}), minus(B)}), single(Expression::mul({inv(A), B}).simplify())},
      {Expression::add({Expression::mul({X, A}), minus(B)}), single(Expression::mul({B, inv(A)}).simplify())},
      {Expression::relation(Expression::mul({A, X}), B, RelationType::Equal),
       single(Expression::mul({inv(A), B}).simplify())},
      {Expression::mul({A, X}), single(Expression::mul({inv(A), num(0)}).simplify())},
      // Not the two shapes, or X met twice: not solved, and not denied
      // solutions either.
      {Expression::add({Expression::mul({A, X, C}), minus(B)}), partial({})},
      {Expression::raw_add({minus(B), Expression::mul({A, X})}), partial({})},
      {Expression::add({Expression::mul({A, X}), minus(X)}), partial({})},
      // A coefficient without an inverse.
      {Expression::add({Expression::mul({zero_matrix, X}), minus(B)}), partial({})},
      {Expression::add({Expression::mul({singular, X}), minus(B)}), partial({})},
      {Expression::relation(Expression::mul({A, X}), B, RelationType::NotEqual), partial({})},
  };
  // The equation is printed on a mismatch, because the table rows share this one line and could
  // not be told apart otherwise.
  for (const auto& c : cases) EXPECT_RESULT(solver.solve(c.equation, X_var), c.expected) << c.equation.fmt_debug();
  // A bare product is accepted because it stands for A·X = 0; an equation in ordinary scalars is
  // not this solver's business.
  EXPECT_TRUE(solver.can_solve(Expression::mul({A, X})));
  EXPECT_FALSE(solver.can_solve(parse("x + 1")));
}

// Left and right division must refuse the same divisors with the same text. The zero check takes
// precedence: a 3×2 zero matrix is reported as zero, not as singular, and the scalar 1e-11 already
// counts as zero. The remaining matrices are reported as singular, including the 1×3 one, which is
// not square, and the diagonal one, whose determinant is 1·0 = 0.
TEST(MatrixEquationSolver, DivisionsRefuseMatricesWithoutInverse) {
  const struct {
    Expression a;
    const char* error;
  } refused[] = {
      {num(0), "InvalidEquation(\"Cannot invert zero matrix\")"},
      {flt(1e-11), "InvalidEquation(\"Cannot invert zero matrix\")"},
      {numbers({{0, 0}, {0, 0}}), "InvalidEquation(\"Cannot invert zero matrix\")"},
      {Expression::matrix(Matrix(ZeroMatrixData{3, 2})), "InvalidEquation(\"Cannot invert zero matrix\")"},
      {numbers({{1, 2}, {2, 4}}), "InvalidEquation(\"Cannot invert singular matrix\")"},
      {numbers({{1, 2, 3}}), "InvalidEquation(\"Cannot invert singular matrix\")"},
      {Expression::matrix(Matrix(DiagonalMatrixData{{num(1), num(0)}})),
       "InvalidEquation(\"Cannot invert singular matrix\")"},
  };
  for (const auto& c : refused) {
    auto left = MatrixEquationSolver::solve_left_division(c.a, B);
    auto right = MatrixEquationSolver::solve_right_division(c.a, B);
    // These stop the test on an unexpected success, since error() is read just below and has no
    // meaning for a result that holds a value.
    ASSERT_FALSE(left.ok());
    ASSERT_FALSE(right.ok());
    EXPECT_EQ(left.error().fmt_debug(), c.error);
    EXPECT_EQ(right.error().fmt_debug(), c.error);
  }
  // The counterpart to the refusals: the determinant is 2·1 = 2, so a zero off the diagonal does
  // not make a matrix singular.
  EXPECT_TRUE(MatrixEquationSolver::solve_left_division(numbers({{2, 0}, {0, 1}}), B).ok());
  // A matrix with no entries counts as zero, while a symbol does not, since nothing is known about
  // its entries.
  EXPECT_TRUE(MatrixEquationSolver::is_zero_matrix(Expression::matrix(Matrix(ZeroMatrixData{0, 0}))));
  EXPECT_FALSE(MatrixEquationSolver::is_zero_matrix(A));
}

// A matrix of numbers is inverted and multiplied out: the answer is the
// solved matrix, which A·X reproduces B.
TEST(MatrixEquationSolver, NumberMatricesAreSolvedOut) {
  // The determinant is 2·3 − 1·1 = 5, so the inverse is {{3, −1}, {−1, 2}} ÷ 5 and X is (9 − 5) ÷
  // 5 = 4/5 over (−3 + 10) ÷ 5 = 7/5. Multiplying back gives 8/5 + 7/5 = 3 and 4/5 + 21/5 = 5.
  const Expression a = numbers({{2, 1}, {1, 3}});
  const Expression b = numbers({{3}, {5}});
  auto left = MatrixEquationSolver::solve_left_division(a, b);
  ASSERT_TRUE(left.ok());
  ASSERT_TRUE(left.value().is(ExprKind::Matrix)) << left.value().fmt_debug();
  EXPECT_TRUE(matrix_multiply(a, left.value()).is(ExprKind::Matrix));
  const Expression back = matrix_multiply(a, left.value());
  // The product is compared by value within a tolerance, so the test holds whether the entries are
  // kept as fractions or as floats.
  for (std::uint64_t r = 0; r < 2; ++r)
    EXPECT_NEAR(evaluate_to_f64(back.matrix_data().get_element(r, 0)).value(), r == 0 ? 3.0 : 5.0, 1e-12);
  // For X·A = B the right-hand side needs as many columns as A, hence a 1×2 row here instead of
  // the 2×1 column above.
  auto right = MatrixEquationSolver::solve_right_division(a, numbers({{3, 5}}));
  ASSERT_TRUE(right.ok());
  EXPECT_TRUE(right.value().is(ExprKind::Matrix)) << right.value().fmt_debug();
  // A 2×2 inverse cannot multiply a matrix with one row; the mismatch has to come back as an error
  // value.
  auto mismatched = MatrixEquationSolver::solve_left_division(a, numbers({{1, 2, 3}}));
  ASSERT_FALSE(mismatched.ok());
  EXPECT_EQ(mismatched.error().fmt_debug(), "InvalidEquation(\"Matrix dimensions do not match\")");
}

TEST(MatrixEquationSolver, ExplanationTexts) {
  const MatrixEquationSolver solver;
  // Returns the result together with the step texts, and checks for each equation that the stored
  // step count matches the list.
  const auto texts = [&](const Expression& e) {
    auto [result, explanation] = solver.solve_with_explanation(e, X_var);
    EXPECT_EQ(explanation.total_steps, explanation.steps.size());
    return std::make_pair(result, step_texts(explanation));
  };
  const auto [solved, solved_steps] = texts(Expression::add({Expression::mul({A, X}), minus(B)}));
  EXPECT_EQ(solved.kind(), SolverResultKind::Single);
  EXPECT_EQ(solved_steps, (std::vector<std::string>{
                              "Given Equation: Solve A * X - B = 0 for X",
                              "Analysis: Detected noncommutative symbols (matrix/operator/quaternion)",
                              "Pattern: Identified left division: A * X = B",
                              "Solution Method: X = A^(-1) * B (inverse applied on LEFT)",
                              "Result: X = A^Integer(-1) * B",
                          }));
  // X occurs in both terms, so no division pattern fits and the third step is the last.
  const auto [twice, twice_steps] = texts(Expression::add({Expression::mul({A, X}), minus(X)}));
  EXPECT_RESULT(twice, partial({}));
  EXPECT_EQ(twice_steps.back(), "Result: Could not identify left or right division pattern");
  EXPECT_EQ(twice_steps.size(), 3u);
  // Here the pattern is recognised and the method stated before the inversion fails, so the error
  // takes the place of the result as the fifth step.
  const auto [zero, zero_steps] = texts(Expression::add({Expression::mul({numbers({{0, 0}, {0, 0}}), X}), minus(B)}));
  EXPECT_RESULT(zero, partial({}));
  EXPECT_EQ(zero_steps.back(), "Error: InvalidEquation(\"Cannot invert zero matrix\")");
  EXPECT_EQ(zero_steps.size(), 5u);
  // Without a matrix symbol the explanation stops after the analysis, and the result stays empty
  // even though x = −1 would solve the equation.
  const auto [scalar, scalar_steps] = texts(parse("x + 1"));
  EXPECT_RESULT(scalar, partial({}));
  EXPECT_EQ(scalar_steps, (std::vector<std::string>{
                              "Given Equation: Solve Integer(1) + x = 0 for X",
                              "Analysis: All symbols are commutative - use standard linear solver instead",
                          }));
}

}  // namespace
