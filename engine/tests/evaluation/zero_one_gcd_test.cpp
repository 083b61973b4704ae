/*
 * Checks the zero and one tests and gcd against fixed inputs. The predicates get plain numbers as
 * well as raw nodes whose value shows only once their terms are reduced. The gcd cases run from
 * one table and are compared with ==, so a result must have the expected form and not just an
 * equal value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/gcd.hpp"
#include "core/zero_one.hpp"
#include "shared/expression_printer.hpp"
#include "shared/builders.hpp"

using namespace quorvane;

namespace {

using test_support::sym;
using test_support::num;
using test_support::flt;

TEST(ZeroAndOne, NumbersAndSimplifiedNodes) {
  const Expression x = sym("x");
  // The bound is strict: 5e-11 counts as zero, 1e-10 itself does not, and NaN is never zero.
  EXPECT_TRUE(is_zero(flt(5e-11)));
  EXPECT_FALSE(is_zero(flt(1e-10)));
  EXPECT_FALSE(is_zero(flt(std::nan(""))));
  EXPECT_TRUE(is_zero(Expression::rational(0, 5)));
  EXPECT_FALSE(is_zero(x));
  // x + (-1)·x is built raw, so is_zero has to cancel the terms itself.
  EXPECT_TRUE(is_zero(Expression::raw_add({x, Expression::raw_mul({num(-1), x})})));
  EXPECT_TRUE(is_one(flt(1.0 + 5e-11)));
  EXPECT_TRUE(is_one(Expression::raw_pow(x, num(0))));
  EXPECT_FALSE(is_one(x));
  EXPECT_FALSE(is_one(Expression::function("f", {})));
}

TEST(Gcd, NumbersAndIntegerPolynomials) {
  const Expression x = sym("x"), y = sym("y");
  auto poly = [&](std::vector<Expression> terms) { return Expression::add(std::move(terms)); };
  auto times = [](std::int64_t c, Expression e) { return Expression::mul({num(c), std::move(e)}); };
  const Expression x2 = Expression::pow(x, num(2));
  const Expression x_minus_1 = poly({x, num(-1)});
  // The magnitude of min is 2^63, one more than the largest int64, so gcd(min, 0) has to widen to
  // a big integer. With 6 only the factor 2 is shared.
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  const struct {
    Expression a, b, expected;
  } cases[] = {
      {num(12), num(-18), num(6)},
      {num(12), Expression::rational(1, 2), num(1)},
      {num(min), num(0), Expression::big_integer(mpz_class(1) << 63)},
      {num(min), num(6), num(2)},
      {Expression::big_integer(mpz_class(1) << 70), num(min), Expression::big_integer(mpz_class(1) << 63)},
      {x, x, x},
      {num(0), x, x},
      {x, num(0), x},
      {poly({x2, num(-1)}), poly({x2, times(-2, x), num(1)}), x_minus_1},
      // The gcd is primitive: the common numeric factor of the two
      // polynomials is not part of it. The variable may come from either
      // operand; products are multiplied out.
      {poly({times(2, x), num(2)}), poly({times(4, x), num(4)}), poly({x, num(1)})},
      {poly({x, y}), x, num(1)},
      {num(6), poly({times(2, x), num(4)}), num(1)},
      {Expression::mul({x, poly({x, num(1)})}), x, x},
      {poly({x2, num(-1)}), Expression::function("f", {x}), num(1)},
  };
  for (const auto& c : cases) EXPECT_EQ(gcd(c.a, c.b), c.expected) << c.a.fmt_debug() << " and " << c.b.fmt_debug();
}

}  // namespace
