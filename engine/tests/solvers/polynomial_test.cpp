#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "algebra/solvers/polynomial/solver.hpp"
#include "core/expression_data.hpp"
#include "support.hpp"

using namespace solver_test;

namespace {

TEST(PolynomialSolver, Solves) {
  const struct {
    Expression equation;
    SolverResult expected;
  } cases[] = {
      {parse("x^3 - 8"), partial({i(2)})},
      {parse("x^3 + 27"), partial({i(-3)})},
      {parse("x^3 - 2"), none()},
      {parse("x^4 - 16"), partial({i(2), i(-2)})},
      {parse("x^4 - 2"), partial({f(std::pow(2.0, 0.25)), f(-std::pow(2.0, 0.25))})},
      {parse("x^4 + 16"), none()},
      {parse("x^3 - x"), multiple({i(-1), i(0), i(1)})},
      {parse("x^3 - 3x + 2"), partial({i(-2), i(1)})},
      {parse("x^3 - 64x"), partial({i(0)})},
      {parse("x^4 - 5x^2 + 4"), multiple({i(-2), i(-1), i(1), i(2)})},
      {Expression::relation(parse("x^3"), i(8), RelationType::Equal), partial({i(2)})},
      {parse("x^2 - 4"), none()},
      // Float roots near an integer are integers only when they are roots.
      {parse("x^3 - 1000000000000001"), none()},
      {parse("x^4 - 10000000000000001"), partial({f(10000.0), f(-10000.0)})},
      {Expression::add({Expression::pow(Expression::symbol("x"), i(3)), i(std::numeric_limits<std::int64_t>::min())}),
       partial({i(2097152)})},
  };
  for (const auto& c : cases) EXPECT_RESULT(solve_polynomial(c.equation, x_var), c.expected) << c.equation.fmt_debug();
}

TEST(PolynomialSolver, Divisors) {
  EXPECT_EQ(PolynomialSolver::get_divisors(12), (std::vector<std::int64_t>{1, 2, 3, 4, 6, 12}));
  EXPECT_EQ(PolynomialSolver::get_divisors(-9), (std::vector<std::int64_t>{1, 3, 9}));
  EXPECT_TRUE(PolynomialSolver::get_divisors(0).empty());
  EXPECT_TRUE(PolynomialSolver::get_divisors(std::numeric_limits<std::int64_t>::min()).empty());
  // A 63-bit prime and a product of two 31-bit primes.
  EXPECT_EQ(PolynomialSolver::get_divisors(9223372036854775783), (std::vector<std::int64_t>{1, 9223372036854775783}));
  EXPECT_EQ(PolynomialSolver::get_divisors(4611685975477714963),
            (std::vector<std::int64_t>{1, 2147483629, 2147483647, 4611685975477714963}));
  const std::vector<std::int64_t> many = PolynomialSolver::get_divisors(963761198400);  // 6720 divisors
  EXPECT_EQ(many.size(), 6720u);
  for (std::int64_t d : many) EXPECT_EQ(963761198400 % d, 0);
  EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
}

TEST(PolynomialSolver, DivisorsAgreeWithTrialDivision) {
  const auto trial = [](std::int64_t n) {
    std::vector<std::int64_t> out;
    for (std::int64_t j = 1; j * j <= n; ++j)
      if (n % j == 0) {
        out.push_back(j);
        if (j != n / j) out.push_back(n / j);
      }
    std::sort(out.begin(), out.end());
    return out;
  };
  std::mt19937_64 rng(3);
  std::vector<std::int64_t> numbers{1, 2, 289, 4913, 2147483647, 1073676289 /* 32767² */};
  for (int k = 0; k < 300; ++k) numbers.push_back(static_cast<std::int64_t>(rng() % 100'000'000) + 1);
  for (std::int64_t n : numbers) EXPECT_EQ(PolynomialSolver::get_divisors(n), trial(n)) << n;
  // Squares and cubes of large primes, beyond trial division here.
  const std::int64_t p = 3037000493;  // prime, p² < 2^63
  EXPECT_EQ(PolynomialSolver::get_divisors(p * p), (std::vector<std::int64_t>{1, p, p * p}));
  const std::int64_t r = 2097143;  // prime, r³ < 2^63
  EXPECT_EQ(PolynomialSolver::get_divisors(r * r * r), (std::vector<std::int64_t>{1, r, r * r, r * r * r}));
}

}  // namespace
