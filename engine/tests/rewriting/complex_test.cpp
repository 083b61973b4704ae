/*
 * Checks arithmetic on complex values and the reduction of a complex node to a simpler form. The
 * operations work on the real and imaginary parts and treat a plain number as having imaginary
 * part 0. They may return a complex node whose imaginary part is zero; turning that into a plain
 * number is left to the separate simplification step. Results are compared by structure, so an
 * unevaluated call is expected as a call.
 */
#include <gtest/gtest.h>

#include "simplify/complex/arithmetic.hpp"
#include "simplify/complex/operations.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

Expression cx(Expression re, Expression im) { return Expression::complex(std::move(re), std::move(im)); }
Expression cx(std::int64_t re, std::int64_t im) { return cx(num(re), num(im)); }

TEST(SimplifyComplex, Parts) {
  const Expression x = sym("x");
  EXPECT_EQ(simplify_complex(cx(3, 0)), num(3));
  EXPECT_EQ(simplify_complex(cx(0, 2)), mul({num(2), Expression::i()}));
  EXPECT_EQ(simplify_complex(cx(0, 0)), num(0));
  // Both parts are simplified even when neither vanishes: 1 + 1 becomes 2, and the node stays
  // complex because x is not known to be zero.
  EXPECT_EQ(simplify_complex(cx(Expression::raw_add({num(1), num(1)}), x)), cx(num(2), x));
  EXPECT_EQ(simplify_complex(x), x);
}

TEST(ComplexOperations, ModulusArgumentConjugate) {
  const Expression x = sym("x"), y = sym("y");
  // The sum of squares is worked out, 3·3 + 4·4 = 25, but the root stays a call and is not reduced
  // to 5.
  EXPECT_EQ(complex_modulus(cx(3, 4)), call("sqrt", {num(25)}));
  EXPECT_EQ(complex_modulus(x), call("abs", {x}));
  EXPECT_EQ(complex_modulus(num(-5)), call("abs", {num(-5)}));
  EXPECT_EQ(complex_argument(cx(1, 1)), call("atan2", {num(1), num(1)}));
  // Real values: 0 for positive, π for negative, otherwise the call.
  EXPECT_EQ(complex_argument(num(-1)), Expression::pi());
  EXPECT_EQ(complex_argument(Expression::rational(-1, 2)), Expression::pi());
  EXPECT_EQ(complex_argument(num(3)), num(0));
  EXPECT_EQ(complex_argument(Expression::pi()), num(0));
  // Zero is neither positive nor negative, so it falls through to the unevaluated call.
  EXPECT_EQ(complex_argument(num(0)), call("arg", {num(0)}));
  EXPECT_EQ(complex_argument(x), call("arg", {x}));
  // NaN also fails both sign tests. Only the function name is checked, so the test does not depend
  // on comparing NaN with itself.
  EXPECT_EQ(complex_argument(Expression::floating(std::nan(""))).is_function("arg"), true);
  EXPECT_EQ(complex_conjugate(cx(1, 2)), cx(1, -2));
  EXPECT_EQ(complex_conjugate(cx(x, y)), cx(x, mul({num(-1), y})));
  EXPECT_EQ(complex_conjugate(num(5)), num(5));
}

TEST(ComplexArithmetic, Operations) {
  const Expression x = sym("x");
  // Real part 1·3 − 2·4 = −5, imaginary part 1·4 + 2·3 = 10.
  EXPECT_EQ(complex_multiply(cx(1, 2), cx(3, 4)), cx(-5, 10));
  EXPECT_EQ(complex_multiply(cx(1, 2), num(3)), cx(3, 6));
  EXPECT_EQ(complex_multiply(num(2), x), mul({num(2), x}));
  EXPECT_EQ(complex_add(cx(1, 2), cx(3, 4)), cx(4, 6));
  // A plain number counts as a real value on either side.
  EXPECT_EQ(complex_add(cx(1, 2), num(3)), cx(4, 2));
  EXPECT_EQ(complex_add(num(3), cx(1, 2)), cx(4, 2));
  EXPECT_EQ(complex_add(num(3), x), add({num(3), x}));
  EXPECT_EQ(complex_subtract(cx(1, 2), num(3)), cx(-2, 2));
  EXPECT_EQ(complex_subtract(num(3), cx(1, 2)), cx(num(2), mul({num(-1), num(2)})));
  // Equal operands leave a complex node with two zero parts, not the number 0.
  EXPECT_EQ(complex_subtract(cx(1, 2), cx(1, 2)), cx(0, 0));
  // Multiplying by the conjugate 3 − 4i gives (11 + 2i) / 25, held as exact rationals.
  EXPECT_EQ(complex_divide(cx(1, 2), cx(3, 4)), cx(Expression::rational(11, 25), Expression::rational(2, 25)));
  EXPECT_EQ(complex_divide(cx(2, 4), num(2)), cx(1, 2));
  // With no complex operand the quotient is an ordinary product with a power of −1.
  EXPECT_EQ(complex_divide(x, num(2)), mul({x, pow(num(2), -1)}));
}

TEST(FromPolarForm, PartsAreSimplifiedNotTheValue) {
  const Expression t = sym("t");
  EXPECT_EQ(from_polar_form(num(2), t),
            cx(mul({num(2), call("cos", {t})}).simplify(), mul({num(2), call("sin", {t})}).simplify()));
  // Angle 0 describes a real number, yet the result must remain a complex node.
  const Expression zero_angle = from_polar_form(num(1), num(0));
  EXPECT_TRUE(zero_angle.is(ExprKind::Complex));
}

}  // namespace
