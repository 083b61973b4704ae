/*
 * Pins the solver for equations A·x + B = 0, from the final result down to the static helpers that
 * divide, evaluate exactly and read roots from factors. A bare expression is taken as equal to
 * zero, and a relation is solved only when it is an equality. The tables pair inputs with exact
 * expected trees, so a result that is equal in value but written differently counts as a failure
 * in the helper tests. The last test also pins the wording of the explained steps.
 */
#include <gtest/gtest.h>

#include <limits>

#include "solving/solvers/linear.hpp"
#include "core/expression_data.hpp"
#include "support.hpp"
#include "shared/symbols.hpp"

using namespace solver_test;
using test_support::canon;

namespace {

// Its negation is 2^63, one more than the type can hold, which makes it the edge case for −B and
// for division by −1.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
using test_support::x;
using test_support::y;
// Each side is parsed by itself and kept as written, so the solver has to bring both sides
// together: 2x = 4 must give 2.
Expression relation(const char* left, const char* right, RelationType type) {
  return Expression::relation(parse(left), parse(right), type);
}
// Builds the quotient as a plain function node without calling the solver's division, so it serves
// both as unevaluated input and as the expected form of a quotient that is left alone.
Expression fraction(Expression n, Expression d) { return Expression::function("fraction", {std::move(n), std::move(d)}); }

// With A = 0 the constant decides: B = 0 makes every x a solution, and any other B gives none, so
// y − 3 has no solution for x because y counts as a constant. Otherwise the root is −B ÷ A in
// lowest terms: 4x + 6 gives −6/4 = −3/2. Refusing to solve is kept apart from having no solution,
// so a caller can still try another solver after an empty Partial.
TEST(LinearSolver, Solves) {
  // Shifted as a GMP integer, because 1 << 63 does not fit a signed 64-bit value. It is the root
  // of x + kMin = 0, whereas −x + kMin = 0 has the root kMin, which still fits.
  const mpq_class two_to_63(mpz_class(1) << 63);
  const struct {
    Expression equation;
    SolverResult expected;
  } cases[] = {
      {parse("2x + 4"), single(num(-2))},
      {parse("2x + 3"), single(rat(-3, 2))},
      {parse("4x + 6"), single(rat(-3, 2))},
      {parse("3x - 1"), single(rat(1, 3))},
      {parse("x + y - 3"), single(parse("3 - y"))},
      {parse("x + y"), single(Expression::mul({num(-1), y}))},
      // Symbolic roots are canonical quotients, with common factors
      // cancelled and nested coefficients read (2·a·x is 2·(a·x)).
      {parse("2x + y"), single(canon("-y/2"))},
      {parse("x*y + y"), single(num(-1))},
      {parse("2*a*x + b"), single(canon("-b/(2*a)"))},
      {relation("2x", "4", RelationType::Equal), single(num(2))},
      {relation("x", "x", RelationType::Equal), all()},
      {parse("x - x"), all()},
      {parse("0"), all()},
      {parse("5"), none()},
      {parse("y - 3"), none()},
      // Only linear equations are solved; the others are not denied
      // solutions: Partial with nothing found.
      {relation("x", "3", RelationType::Less), partial({})},
      {parse("x^2 - 4"), partial({})},
      {parse("x^2 + x"), partial({})},
      {parse("x*sin(x) + 1"), partial({})},
      // −B ÷ A is exact at the ends of the 64-bit range.
      {Expression::add({Expression::mul({num(-1), x}), num(kMin)}), single(num(kMin))},
      {Expression::add({x, num(kMin)}), single(Expression::big_rational(two_to_63))},
      // The unsimplified shape 0·x + c is decided by c alone.
      {Expression::raw_add({Expression::raw_mul({num(0), x}), num(0)}), all()},
  };
  for (const auto& c : cases) EXPECT_RESULT(LinearSolver().solve(c.equation, x_var), c.expected) << c.equation.fmt_debug();
}

// The answer is neither a promise nor a precondition for solving. The sum x^2 − 4 is accepted here
// although solve returns an empty Partial for it, and the relation 2x = 4 is refused here although
// solve finds 2.
TEST(LinearSolver, CanSolveLooksAtTheTopNodeOnly) {
  EXPECT_TRUE(LinearSolver().can_solve(parse("x^2 - 4")));
  EXPECT_TRUE(LinearSolver().can_solve(num(5)));
  EXPECT_TRUE(LinearSolver().can_solve(x));
  EXPECT_FALSE(LinearSolver().can_solve(parse("2x")));
  EXPECT_FALSE(LinearSolver().can_solve(relation("2x", "4", RelationType::Equal)));
}

// Integers and rationals are divided exactly and reduced, so 6 ÷ 4 is 3/2 and 1/2 ÷ 1/4 is 2.
// Division by zero yields an undefined call as a value, which callers must expect in the result.
// An integer over a float stays a fraction node, so no rounding enters an exact result. In machine
// integers kMin ÷ −1 would overflow, hence the big rational.
TEST(LinearSolver, DivideExpressions) {
  const struct {
    Expression n, d, expected;
  } cases[] = {
      {num(6), num(3), num(2)},
      {num(6), num(4), rat(3, 2)},
      {num(kMin), num(-1), Expression::big_rational(mpq_class(mpz_class(1) << 63))},
      {rat(1, 2), rat(1, 4), num(2)},
      {num(7), num(0), Expression::undefined_call()},
      {rat(1, 2), num(0), Expression::undefined_call()},
      {num(1), flt(0.5), fraction(num(1), flt(0.5))},
      {y, num(1), y},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LinearSolver::divide_expressions(c.n, c.d), c.expected) << c.n.fmt_debug() << " / " << c.d.fmt_debug();
}

// Whatever cannot be computed exactly comes back unchanged, including a zero denominator, where
// divide_expressions gives an undefined call instead. Parts are evaluated before the whole: 2 +
// 6/3 becomes 2 + 2 = 4. Two floats are divided, and a whole quotient turns into an integer, as
// 3.0/1.5 gives 2, but an integer over a float is left alone. A sum or product that would pass the
// 64-bit maximum keeps its original form rather than wrapping.
TEST(LinearSolver, EvalExactInternal) {
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  const struct {
    Expression in, expected;
  } cases[] = {
      {fraction(num(6), num(4)), rat(3, 2)},
      {fraction(flt(3.0), flt(1.5)), num(2)},
      {fraction(flt(1.0), flt(4.0)), flt(0.25)},
      {fraction(num(1), flt(0.5)), fraction(num(1), flt(0.5))},
      {fraction(num(1), num(0)), fraction(num(1), num(0))},
      {Expression::raw_add({num(2), fraction(num(6), num(3))}), num(4)},
      {Expression::raw_add({num(max), num(1)}), Expression::raw_add({num(max), num(1)})},
      {Expression::raw_mul({num(max), num(2)}), Expression::raw_mul({num(max), num(2)})},
      {y, y},
  };
  for (const auto& c : cases) EXPECT_EQ(LinearSolver::eval_exact_internal(c.in), c.expected) << c.in.fmt_debug();
}

TEST(LinearSolver, ExtractFactoredRoots) {
  const Expression z = Expression::symbol("z");
  // A root r is read from a factor written as x + (−1)·r, so the raw builder is used to keep that
  // shape. The roots come in the order of the factors, here y and then z.
  const Expression minus = Expression::raw_mul({num(-1), y});
  EXPECT_EQ(LinearSolver::extract_factored_roots(Expression::raw_mul({Expression::raw_add({x, minus}),
                                                                      Expression::raw_add({x, Expression::raw_mul({num(-1), z})})}),
                                                 x_var),
            (std::vector<Expression>{y, z}));
  // In x + y the y carries no factor −1, so no root is read and the result tests false.
  EXPECT_FALSE(LinearSolver::extract_factored_roots(parse("2*(x+y)"), x_var));
  // x − x·y is no factor x − r: its "root" holds x.
  EXPECT_FALSE(LinearSolver::extract_factored_roots(
      Expression::raw_mul(
          {num(2), Expression::raw_add({x, Expression::raw_mul({num(-1), Expression::raw_mul({x, y})})})}),
      x_var));
}

// The steps are compared as whole strings that contain debug forms such as Integer(3), so a change
// to that printing breaks this test too. The path sets the number of steps: a solved equation has
// five, a zero coefficient of x leads to two, and an inequality stops after one. For x^2 + x the
// form is read as A = 1 and B = x^2, and since B still holds x, the last step reports that the
// equation is not linear.
TEST(LinearSolver, ExplanationTexts) {
  const struct {
    Expression equation;
    SolverResult result;
    std::vector<std::string> steps;
  } cases[] = {
      {parse("2x + 3"),
       single(rat(-3, 2)),
       {"Given Equation: We need to solve: Integer(3) + Integer(2) * x = 0", "Strategy: Isolate x using inverse operations",
        "Identify Form: This has form: Integer(2)·x + Integer(3) = 0",
        "Calculate: x = -(Integer(3)) ÷ Integer(2) = Rational(Ratio { numer: -3, denom: 2 })",
        "Solution: x = Rational(Ratio { numer: -3, denom: 2 })"}},
      {parse("0"),
       all(),
       {"Special Case: 0x + 0 = 0 is always true", "Result: Infinite solutions - any value of x works"}},
      {parse("7"), none(), {"Special Case: 0x + Integer(7) = 0 means Integer(7) = 0",
        "Contradiction: But Integer(7) ≠ 0, so no solution exists"}},
      {relation("x", "3", RelationType::Equal),
       single(num(3)),
       {"Given Equation: We need to solve: x = Integer(3) = 0", "Strategy: Isolate x using inverse operations",
        "Identify Form: This has form: Integer(1)·x + Integer(-3) = 0",
        "Calculate: x = -(Integer(-3)) ÷ Integer(1) = Integer(3)", "Solution: x = Integer(3)"}},
      {parse("x^2 + x"),
       partial({}),
       {"Given Equation: We need to solve: x + x^Integer(2) = 0", "Strategy: Isolate x using inverse operations",
        "Identify Form: This has form: Integer(1)·x + x^Integer(2) = 0", "Not Linear: The equation is not linear in x"}},
      {relation("x", "3", RelationType::Less), partial({}), {"Not an Equation: x < Integer(3) is not an equation; only equations are solved"}},
  };
  for (const auto& c : cases) {
    const auto [result, explanation] = LinearSolver().solve_with_explanation(c.equation, x_var);
    EXPECT_RESULT(result, c.result);
    EXPECT_EQ(step_texts(explanation), c.steps);
    EXPECT_EQ(explanation.total_steps, c.steps.size());
    EXPECT_EQ(explanation.rules_used, std::vector<std::string>(c.steps.size(), "Custom"));
    // This field is 0 for each row whatever the equation was, so the equation itself can be read
    // only from the step texts.
    EXPECT_EQ(explanation.initial_expression, num(0));
  }
}

}  // namespace
