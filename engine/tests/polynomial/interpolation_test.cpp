/*
 * Checks that an integer is written as a polynomial whose value at the base is that integer, then
 * that substituting and evaluating go the other way. The first test fixes the digit convention by
 * a table, and the second rebuilds integers near the 64-bit limits from their digits. The last
 * covers substitution, composition and arithmetic on expressions.
 */
#include <gtest/gtest.h>

#include <limits>

#include "polynomials/polynomial_advanced.hpp"
#include "polynomials/big_poly.hpp"
#include "support.hpp"

using namespace polynomial_test;

namespace {

TEST(Interpolation, BalancedDigits) {
  struct Case {
    std::int64_t value, base;
    const char* expected;
  } cases[] = {
      {123, 10, "x^2 + 2*x + 3"}, {7, 10, "x - 3"}, {16, 10, "2*x - 4"}, {5, 10, "5"},
      {-7, 10, "-7"},             {0, 10, "0"},     {3, 2, "x + 1"},      {6, 2, "x^2 + x"},
      {-13, 10, "-x - 3"},
  };
  // A positive remainder above half the base becomes negative and carries: 16 in base 10 leaves 6,
  // so the digit is -4 and the next one 2. Exactly half stays, as 5 does, and negative remainders
  // are kept, so -7 is not -x + 3.
  for (const auto& c : cases) {
    EXPECT_TRUE(same(*polynomial_interpolate(num(c.value), c.base, x), P(c.expected))) << c.value << " base " << c.base;
  }
  // Integer coefficients are split one by one: 15 gives x + 5, while y keeps its coefficient 1.
  EXPECT_TRUE(same(*polynomial_interpolate(P("15 + y"), 10, x), P("x + 5 + y")));
  EXPECT_EQ(*polynomial_interpolate(Expression::rational(1, 2), 10, x), Expression::rational(1, 2));
  for (std::int64_t refused : {std::int64_t{1}, std::int64_t{0}, std::int64_t{-1}, std::int64_t{-10}, std::numeric_limits<std::int64_t>::min()})
    EXPECT_FALSE(polynomial_interpolate(num(7), refused, x)) << refused;
}

// Digits near ±2^63 are exact: Σ digit_i·base^i gives the integer back.
TEST(Interpolation, ExtremeIntegersRoundTrip) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  for (std::int64_t v : {kMax, kMin, kMax - 4, kMin + 5}) {
    for (std::int64_t base : {std::int64_t{2}, std::int64_t{3}, std::int64_t{10}, kMax}) {
      // With base kMax, kMax - 4 reads as x - 4, whose powers soon outgrow 64 bits, hence the sum
      // in mpz_class.
      const BigPolyRead digits = read_big_poly(*polynomial_interpolate(num(v), base, x), x);
      ASSERT_EQ(digits.status, BigPolyRead::Status::Ok);
      mpz_class total = 0, power = 1;
      for (const auto& c : digits.coeffs) {
        total += c.get_num() * power;
        power *= static_cast<long>(base);
      }
      EXPECT_EQ(total, mpz_class(std::to_string(v))) << v << " base " << base;
    }
  }
}

TEST(Evaluation, SubstitutesInsideFunctionArguments) {
  EXPECT_TRUE(same(substitute_var(P("x^2 + x*y + 1"), x, 2), P("2*y + 5")));
  EXPECT_EQ(substitute_var(P("sin(x) + x"), x, 0).simplify(), num(0));
  // A matrix symbol named x is not the scalar variable x, so it stays.
  EXPECT_EQ(substitute_var(Expression::symbol(Symbol::matrix("x")), x, 3), Expression::symbol(Symbol::matrix("x")));
  namespace pa = polynomial_arithmetic;
  EXPECT_EQ(pa::evaluate_polynomial(P("x^2 + 2*x + 1"), x, num(3)), num(16));
  EXPECT_EQ(pa::evaluate_polynomial(P("x + sin(x)"), x, num(0)), num(0));
  // The value replaces a bare variable as given, its raw sum 1 + 1 not folded to 2.
  EXPECT_EQ(pa::evaluate_polynomial(P("x"), x, Expression::raw_add({num(1), num(1)})), Expression::raw_add({num(1), num(1)}));
  EXPECT_EQ(pa::compose_polynomials(P("x^2"), P("x + 1"), x), Expression::pow(P("x + 1"), num(2)));
  EXPECT_EQ(pa::add_polynomials(P("x"), P("-x")), num(0));
  EXPECT_EQ(pa::multiply_polynomials(P("x"), P("x")), P("x^2"));
}

}  // namespace
