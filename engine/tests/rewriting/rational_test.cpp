/*
 * Pins down how expressions split into a numerator and a denominator, how such quotients are
 * multiplied, added and divided, and what the rational simplifier makes of them. Inputs are mostly
 * raw nodes, so that a negative power or an unreduced product reaches the tested function as
 * written, while expected values are mostly put together with the canonical add, mul and pow.
 * Results are compared as expressions, not by numeric value. The tests share nothing but the
 * helper for checking a split.
 */
#include <gtest/gtest.h>

#include "simplify/rational/divide.hpp"
#include "simplify/rational/rational_form.hpp"
#include "simplify/rational/simplify_rational.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Splits once and checks both halves. The input's debug text goes into the message because every
// caller fails at these same lines.
void expect_form(const Expression& e, const Expression& numerator, const Expression& denominator) {
  const RationalForm form = to_rational_form(e);
  EXPECT_EQ(form.numerator, numerator) << e.fmt_debug();
  EXPECT_EQ(form.denominator, denominator) << e.fmt_debug();
}

TEST(RationalForm, NumeratorAndDenominator) {
  const Expression x = sym("x"), y = sym("y"), z = sym("z");
  // y^-2 moves below the line as y^2, while x and z stay above it.
  expect_form(Expression::raw_mul({x, Expression::raw_pow(y, num(-2)), z}), mul({x, z}), pow(y, 2));
  expect_form(Expression::raw_pow(x, num(-3)), num(1), pow(x, 3));
  expect_form(Expression::rational(3, 4), num(3), num(4));
  // A sum is not brought over a common denominator: x + x^-1 stays whole over 1.
  const Expression x_plus = Expression::raw_add({x, Expression::raw_pow(x, num(-1))});
  expect_form(x_plus, x_plus, num(1));
  // Unlike x^-3 above, a power with the fractional exponent -1/2 is not moved to the denominator.
  const Expression root = Expression::raw_pow(x, Expression::rational(-1, 2));
  expect_form(root, root, num(1));
  // The most negative exponent flips to 2^63 exactly.
  expect_form(Expression::raw_pow(x, num(INT64_MIN)), num(1), pow(x, Expression::big_integer(mpz_class(1) << 63)));
}

TEST(RationalForm, DivisionAndCombination) {
  const Expression x = sym("x"), y = sym("y");
  EXPECT_EQ(create_rational_division(x, num(1)), x);
  EXPECT_EQ(create_rational_division(num(0), y), num(0));
  EXPECT_EQ(create_rational_division(x, y), mul({x, pow(y, -1)}));
  const Expression x_over_y = Expression::raw_mul({x, Expression::raw_pow(y, num(-1))});
  const Expression y_over_x = Expression::raw_mul({y, Expression::raw_pow(x, num(-1))});
  // Numerators and denominators are multiplied separately, each in argument order: x·y above and
  // y·x below.
  EXPECT_EQ(multiply_rationals(x_over_y, y_over_x), mul({mul({x, y}), pow(mul({y, x}), -1)}));
  const Expression inv_x = Expression::raw_pow(x, num(-1));
  // Equal denominators are kept as they are, so 1/x + 2/x gives 3/x and not 3x/x^2.
  EXPECT_EQ(add_rationals(inv_x, Expression::raw_mul({num(2), inv_x})), mul({num(3), pow(x, -1)}));
  // Different denominators are cross-multiplied: (1·y + 1·x) over x·y.
  EXPECT_EQ(add_rationals(inv_x, Expression::raw_pow(y, num(-1))),
            mul({add({mul({num(1), y}), mul({num(1), x})}), pow(mul({x, y}), -1)}));
}

TEST(DivideExpressions, Rules) {
  const Expression x = sym("x"), y = sym("y");
  const Expression x1 = Expression::raw_add({x, num(1)});
  struct Case {
    Expression a, b, expected;
  };
  // Where nothing can be divided out the dividend comes back as it was, as with 6 by 0 and x by y,
  // so a caller cannot take the result for a true quotient without knowing this. Integer quotients
  // are reduced to lowest terms, 6/4 to 3/2, and INT64_MIN by -1 needs a big integer because 2^63
  // does not fit 64 signed bits.
  const std::vector<Case> cases = {
      {num(6), num(4), Expression::rational(3, 2)},
      {num(6), num(-3), num(-2)},
      {num(6), num(0), num(6)},
      {num(INT64_MIN), num(-1), Expression::big_integer(mpz_class(1) << 63)},
      {num(3), num(-6), Expression::rational(-1, 2)},
      {Expression::raw_mul({x, y}), y, x},
      {Expression::raw_mul({num(2), x, y}), x, mul({num(2), y})},
      {x, y, x},
      {x1, x1, num(1)},
  };
  for (const Case& c : cases) EXPECT_EQ(divide_expressions(c.a, c.b), c.expected) << c.a.fmt_debug();
}

TEST(RationalParts, CoefficientAndRest) {
  const Expression x = sym("x");
  struct Case {
    Expression e;
    mpq_class coefficient;
    Expression rest;
  };
  // Exact numeric factors gather in the coefficient: 3/4 · 2 = 3/2, which leaves a bare x. A
  // floating factor is not exact and stays in the rest with coefficient 1. GMP compares fractions
  // correctly only in lowest terms, so new coefficients must be written that way.
  const std::vector<Case> cases = {
      {Expression::raw_mul({Expression::rational(3, 4), x, num(2)}), mpq_class(3, 2), x},
      {Expression::raw_mul({Expression::floating(2.5), x}), 1, Expression::raw_mul({Expression::floating(2.5), x})},
      {num(7), 7, num(1)},
      {num(0), 0, num(1)},
      {Expression::rational(-3, 4), mpq_class(-3, 4), num(1)},
      {x, 1, x},
  };
  for (const Case& c : cases) {
    const RationalParts parts = extract_rational_parts(c.e);
    EXPECT_EQ(parts.coefficient, c.coefficient) << c.e.fmt_debug();
    EXPECT_EQ(parts.rest, c.rest) << c.e.fmt_debug();
  }
}

TEST(SimplifyRational, ProductsAndPowers) {
  const Expression x = sym("x"), y = sym("y"), z = sym("z");
  // The denominator is inverted as a unit, hence (z^2)^-1 in the expected value and not z^-2.
  EXPECT_EQ(simplify_rational(Expression::raw_mul({x, y, Expression::raw_pow(z, num(-2))})),
            mul({mul({x, y}), pow(pow(z, 2), -1)}));
  EXPECT_EQ(simplify_rational(Expression::raw_mul({x, y})), mul({x, y}));
  // With nothing left above the line the numerator is 1.
  EXPECT_EQ(simplify_rational(Expression::raw_pow(x, num(-2))), mul({num(1), pow(pow(x, 2), -1)}));
  // A shared integer factor cancels.
  EXPECT_EQ(simplify_rational(Expression::raw_mul({num(4), Expression::raw_pow(num(6), num(-1))})),
            mul({num(2), pow(num(3), -1)}));
  EXPECT_EQ(simplify_rational(x), x);
  // A polynomial common divisor that cannot be divided out leaves the
  // quotient whole: (x^2 − 1)/(x − 1) never loses its denominator.
  const Expression x2m1 = add({pow(x, 2), num(-1)}), xm1 = add({x, num(-1)});
  EXPECT_EQ(simplify_rational(Expression::raw_mul({x2m1, Expression::raw_pow(xm1, num(-1))})),
            mul({x2m1, pow(xm1, -1)}));
}

}  // namespace
