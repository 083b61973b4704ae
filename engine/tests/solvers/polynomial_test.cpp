#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "solving/solvers/polynomial/solver.hpp"
#include "core/expression_data.hpp"
#include "support.hpp"

using namespace solver_test;

namespace {


TEST(PolynomialSolver, Solves) {
  const struct {
    Expression equation;
    SolverResult expected;
  } cases[] = {
      // Every rational root, exact and ascending, then the quadratic that
      // remains by its formula: the answer is complete.
      {parse("x^3 - 15*x - 4"), multiple({num(4), flt(-0.2679491924311227), flt(-3.732050807568877)})},
      {parse("x^3 - 8*x^2 + x - 8"), multiple({num(8), complex(0, 1), complex(0, -1)})},
      {parse("x^3 - x"), multiple({num(-1), num(0), num(1)})},
      {parse("x^3 - 3x + 2"), multiple({num(-2), num(1)})},
      {parse("x^3 - 64x"), multiple({num(-8), num(0), num(8)})},
      {parse("x^4 - 5x^2 + 4"), multiple({num(-2), num(-1), num(1), num(2)})},
      {parse("(x - 1)^3"), single(num(1))},
      {parse("6x^3 - 11x^2 + 6x - 1"), multiple({rat(1, 3), rat(1, 2), num(1)})},
      {parse("x^3/2 - 4"), multiple({num(2), complex(-1, std::sqrt(3.0)), complex(-1, -std::sqrt(3.0))})},
      {Expression::relation(parse("x^3"), num(8), RelationType::Equal),
       multiple({num(2), complex(-1, std::sqrt(3.0)), complex(-1, -std::sqrt(3.0))})},
      // x^n − t beyond the rational roots: its n-th roots as floats.
      {parse("x^4 - 16"), multiple({num(-2), num(2), complex(0, 2), complex(0, -2)})},
      {parse("x^4 - 2"), multiple({flt(std::pow(2.0, 0.25)), complex(0, std::pow(2.0, 0.25)),
                                   flt(-std::pow(2.0, 0.25)), complex(0, -std::pow(2.0, 0.25))})},
      // Degrees 1 and 2 go to the linear and quadratic solvers.
      {parse("x^2 - 4"), multiple({num(2), num(-2)})},
      {parse("3x - 1"), single(rat(1, 3))},
      // A leftover of degree 3 or more without a closed form is reported
      // as such, never denied.
      {parse("x^5 - x - 1"), partial({})},
      {parse("(x - 2)*(x^5 - x - 1)"), partial({num(2)})},
      {parse("x^3 + 2*x + y"), partial({})},
      {parse("7"), none()},
      {parse("x - x"), all()},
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
