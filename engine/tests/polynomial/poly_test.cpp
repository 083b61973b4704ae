/*
 * Checks the conversion between expressions in one symbol and dense coefficient vectors, lowest
 * degree first, and the primitive gcd computed on such vectors. Inputs are mostly built with the
 * raw constructors so that unsimplified shapes reach the converters, while expected sums and
 * products come from the canonical ones. Conversions, fraction arithmetic and the gcd report
 * failure as an empty result, so the tests pin limits as well as values: coefficients must fit 64
 * bits and the degree stops at 1000.
 */
#include <gtest/gtest.h>

#include <limits>

#include "polynomials/poly.hpp"
#include "polynomials/primitive_gcd.hpp"
#include "shared/builders.hpp"

using namespace quorvane;

namespace {

const Symbol x("x");
Expression X() { return Expression::symbol(x); }
using test_support::num;
Expression xpow(std::int64_t k) { return Expression::raw_pow(X(), num(k)); }
// Dereferences the result of make unchecked, so d must not be 0 and the reduced fraction must fit
// 64 bits; refusals are tested on make itself.
SmallRational q(std::int64_t n, std::int64_t d) { return *SmallRational::make(n, d); }

TEST(IntPolyConversion, ShapesAsWritten) {
  const std::int64_t big = std::numeric_limits<std::int64_t>::max();
  // 2^70 is past the 64-bit range, so a term carrying it keeps an accepted shape but cannot be
  // converted.
  const mpz_class wide = mpz_class(1) << 70;
  // The two expectations are separate because a shape can be right while its value does not fit:
  // x^1001 passes is_int_polynomial and still converts to nothing. An empty vector is the zero
  // polynomial, as for x + (-1)·x, and is not the same as nullopt.
  struct Case {
    const char* label;
    Expression e;
    std::optional<std::vector<std::int64_t>> coeffs;  // none: not an integer polynomial
    bool shape_ok;                                    // is_int_polynomial
  } cases[] = {
      {"zero", num(0), std::vector<std::int64_t>{}, true},
      {"cancelling sum", Expression::raw_add({X(), Expression::raw_mul({num(-1), X()})}), std::vector<std::int64_t>{}, true},
      {"unsimplified product", Expression::raw_mul({num(2), num(3), X()}), std::vector<std::int64_t>{0, 6}, true},
      {"nested sums", Expression::raw_add({Expression::raw_add({num(1), xpow(2)}), X()}), std::vector<std::int64_t>{1, 1, 1}, true},
      {"degree 1000", Expression::raw_mul({num(2), xpow(1000)}), std::nullopt, true},
      {"degree 1001", xpow(1001), std::nullopt, true},
      {"other symbol", Expression::raw_mul({xpow(2), Expression::symbol("y")}), std::nullopt, false},
      {"matrix symbol x", Expression::symbol(Symbol::matrix("x")), std::nullopt, false},
      {"negative exponent", xpow(-1), std::nullopt, false},
      {"symbolic exponent", Expression::raw_pow(num(2), X()), std::nullopt, false},
      {"power of a sum", Expression::raw_pow(Expression::raw_add({X(), num(1)}), num(2)), std::nullopt, false},
      {"sum inside product", Expression::raw_mul({X(), Expression::raw_add({X(), num(1)})}), std::nullopt, false},
      {"float", Expression::floating(2.0), std::nullopt, false},
      {"rational", Expression::rational(1, 2), std::nullopt, false},
      {"function", Expression::function("f", {X()}), std::nullopt, false},
      {"coefficient overflow", Expression::raw_mul({num(big), num(2), X()}), std::nullopt, true},
      {"sum overflow", Expression::raw_add({num(big), num(1)}), std::nullopt, true},
      {"sparse sum, an exponent twice",
       Expression::raw_add({xpow(5), num(3), Expression::raw_mul({num(2), xpow(5)}), X()}),
       std::vector<std::int64_t>{3, 1, 0, 0, 0, 3}, true},
      {"sum past degree 1000", Expression::raw_add({xpow(1001), num(1)}), std::nullopt, true},
      {"sum with a big coefficient", Expression::raw_add({num(1), Expression::raw_mul({Expression::big_integer(wide), X()})}),
       std::nullopt, true},
      {"sum in another symbol", Expression::raw_add({Expression::symbol("y"), num(1)}), std::nullopt, false},
      {"held sum", IntPoly{{4, 0, -3, 0, 0, 9}}.to_expression(x), std::vector<std::int64_t>{4, 0, -3, 0, 0, 9}, true},
      {"held sum, a big coefficient", BigIntPoly{{1, wide, 3}}.to_expression(x), std::nullopt, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_int_polynomial(c.e, x), c.shape_ok) << c.label;
    auto p = IntPoly::try_from_expression(c.e, x);
    // The table holds nullopt for this row although the conversion succeeds with 1001 entries. The
    // branch is chosen by the label text, checks the size and the leading 2 of 2·x^1000, then
    // skips the comparison below, which would fail. Renaming the row means changing this string
    // too.
    if (std::string(c.label) == "degree 1000") {
      ASSERT_TRUE(p) << c.label;
      EXPECT_EQ(p->coeffs.size(), 1001u);
      EXPECT_EQ(p->coeffs.back(), 2);
      continue;
    }
    // An assertion, not an expectation: a mismatch ends the test here and the remaining rows do
    // not run.
    ASSERT_EQ(p.has_value(), c.coeffs.has_value()) << c.label;
    if (p) {
      EXPECT_EQ(p->coeffs, *c.coeffs) << c.label;
    }
  }
}

// Compared with ==, so the form counts as well as the value: a zero coefficient leaves no term,
// {0, 1} becomes the bare symbol and not 1·x, and the empty vector becomes 0.
TEST(IntPolyConversion, BackToCanonicalExpression) {
  EXPECT_EQ(IntPoly{}.to_expression(x), num(0));
  EXPECT_EQ((IntPoly{{-1, 0, 1}}.to_expression(x)),
            Expression::add({num(-1), Expression::pow(X(), num(2))}));
  EXPECT_EQ((IntPoly{{0, -1}}.to_expression(x)), Expression::mul({num(-1), X()}));
  EXPECT_EQ((IntPoly{{0, 1}}.to_expression(x)), X());
  EXPECT_EQ((IntPoly{{7}}.to_expression(x)), num(7));
}

TEST(IntPoly, NegateAndClone) {
  const IntPoly p{{1, -2, std::numeric_limits<std::int64_t>::min()}};
  // The exact negative of the least 64-bit value is 2^63, which does not fit, so the expected
  // entry is the greatest value, 2^63 − 1.
  EXPECT_EQ(p.negate().coeffs, (std::vector<std::int64_t>{-1, 2, std::numeric_limits<std::int64_t>::max()}));
  EXPECT_EQ(p.clone().coeffs, p.coeffs);
  EXPECT_TRUE(IntPoly{}.negate().is_zero());
}

TEST(RationalPolyConversion, CoefficientKinds) {
  const Expression half_x = Expression::raw_mul({Expression::floating(0.5), X()});
  EXPECT_EQ(analyze_coefficient_type(half_x, x), CoefficientType::Rational);
  auto p = try_rational_poly_from_expression(half_x, x);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->coeffs, (std::vector<SmallRational>{q(0, 1), q(1, 2)}));

  // A float becomes a fraction rounded to six decimals: 0.1234567 · 10^6 = 123456.7, which rounds
  // to 123457 over 1000000.
  auto f = try_rational_poly_from_expression(Expression::floating(0.1234567), x);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->coeffs, (std::vector<SmallRational>{q(123457, 1000000)}));

  // 10^23 / 3 is already in lowest terms and its numerator is past the 64-bit limit of about
  // 9.2·10^18, so no reduction can make it fit.
  const mpq_class huge(mpz_class("100000000000000000000000"), mpz_class(3));
  EXPECT_FALSE(try_rational_poly_from_expression(Expression::big_rational(huge), x));
  EXPECT_FALSE(try_rational_poly_from_expression(Expression::big_integer(mpz_class("100000000000000000000000")), x));
  EXPECT_FALSE(try_rational_poly_from_expression(xpow(1001), x));

  // The sum lists x^2 first, yet the result is ordered by exponent, with 0/1 filling the missing x
  // term.
  auto r = try_rational_poly_from_expression(
      Expression::raw_add({Expression::raw_mul({Expression::rational(2, 3), xpow(2)}), Expression::rational(-1, 3)}), x);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->coeffs, (std::vector<SmallRational>{q(-1, 3), q(0, 1), q(2, 3)}));
}

// The type describes the coefficients, not whether a conversion succeeds: x·(x + 1) is Integer
// here, although IntPoly::try_from_expression refuses a sum inside a product. A whole number too
// wide for 64 bits is Other, not Integer.
TEST(RationalPolyConversion, Classification) {
  const Expression y = Expression::symbol("y");
  struct Case {
    Expression e;
    CoefficientType type;
  } cases[] = {
      {Expression::raw_mul({xpow(2), y}), CoefficientType::Other},
      {xpow(-1), CoefficientType::Other},
      {Expression::raw_pow(num(2), X()), CoefficientType::Other},
      {Expression::raw_mul({X(), Expression::raw_add({X(), num(1)})}), CoefficientType::Integer},
      {Expression::big_integer(mpz_class("100000000000000000000000")), CoefficientType::Other},
      {Expression::raw_add({X(), Expression::rational(1, 2)}), CoefficientType::Rational},
  };
  for (const auto& c : cases) EXPECT_EQ(analyze_coefficient_type(c.e, x), c.type) << c.e.fmt_debug();
}

TEST(RationalPolyConversion, BackToExpression) {
  EXPECT_EQ(rational_poly_to_expression({}, x), num(0));
  EXPECT_EQ(rational_poly_to_expression({q(0, 1), q(1, 2)}, x), Expression::mul({Expression::rational(1, 2), X()}));
  EXPECT_EQ(rational_poly_to_expression({q(3, 1), q(0, 1), q(1, 1)}, x),
            Expression::add({num(3), Expression::pow(X(), num(2))}));
}

TEST(SmallRational, ReducesAndRefusesOverflow) {
  EXPECT_EQ(q(4, -6), q(-2, 3));
  EXPECT_EQ(q(0, -5), q(0, 1));
  EXPECT_FALSE(SmallRational::make(1, 0));
  // The quotient would be 2^63, one more than the greatest 64-bit value.
  EXPECT_FALSE(SmallRational::make(std::numeric_limits<std::int64_t>::min(), -1));
  const SmallRational big = SmallRational::integer(std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(big.plus(SmallRational::integer(1)));
  EXPECT_FALSE(big.times(SmallRational::integer(2)));
  // 1/6 + 1/3 must come back reduced to 1/2, whichever common denominator is used on the way.
  EXPECT_EQ(*q(1, 6).plus(q(1, 3)), q(1, 2));
}

// The expected gcd has content 1 and a positive leading coefficient. So 2 + 2x and 4 + 4x give 1 +
// x, not 2 + 2x, and the constant 6 with 3x gives 1, not 3.
TEST(PrimitiveGcd, RemainderSequence) {
  struct Case {
    const char* label;
    std::vector<std::int64_t> a, b, g;
  } cases[] = {
      {"shared root", {-1, 0, 1}, {1, -2, 1}, {-1, 1}},
      {"content dropped", {2, 2}, {4, 4}, {1, 1}},
      {"coprime", {1, 1}, {-1, 1}, {1}},
      {"leading sign made positive", {1, -1}, {-2, 2}, {-1, 1}},
      {"constant", {6}, {0, 3}, {1}},
  };
  for (const auto& c : cases) {
    auto g = primitive_gcd(IntPoly{c.a}, IntPoly{c.b});
    ASSERT_TRUE(g) << c.label;
    EXPECT_EQ(g->coeffs, c.g) << c.label;
  }
  // A zero first operand gives an empty result, not the other polynomial.
  EXPECT_FALSE(primitive_gcd(IntPoly{}, IntPoly{{1, 1}}));
}

TEST(PrimitiveGcd, OverflowFallsBackToWideArithmetic) {
  // (x + 1)·(3^20 x^2 + x + 7) and (x + 1)·(5^20 x + 11): the 64-bit
  // pseudo-remainders overflow; the result is still x + 1.
  const std::int64_t p = 3486784401, r = 95367431640625;
  const IntPoly a{{7, 8, p + 1, p}};  // (x + 1)(p x^2 + x + 7)
  const IntPoly b{{11, r + 11, r}};  // (x + 1)(r x + 11)
  auto g = primitive_gcd(a, b);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->coeffs, (std::vector<std::int64_t>{1, 1}));
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  // The constant term is −2^63, whose absolute value has no 64-bit form. The gcd of the polynomial
  // with itself must still return that coefficient unchanged.
  auto m = primitive_gcd(IntPoly{{min, 1}}, IntPoly{{min, 1}});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->coeffs, (std::vector<std::int64_t>{min, 1}));
}

}  // namespace
