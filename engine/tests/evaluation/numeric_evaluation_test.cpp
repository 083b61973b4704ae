/*
 * Checks numeric evaluation, which turns constants such as pi into Floats while exact numbers and
 * symbols stay as they are. Inputs are mainly raw trees and expected results come from the
 * canonical constructors, so a case passes only if evaluation also rebuilds the tree in canonical
 * form. Later tests cover zero bases, tiny folded powers and matrices in their different storage
 * forms. The last one drives the same evaluation through EvalContext, which adds variable bindings
 * and optional simplification.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/evaluation/eval_context.hpp"
#include "core/evaluation/numeric.hpp"
#include "core/expression_data.hpp"
#include "shared/expression_printer.hpp"
#include "core/matrix.hpp"
#include "shared/builders.hpp"

using namespace quorvane;

namespace {

// The double nearest to pi. Results are compared with it exactly, so it needs all of these digits.
constexpr double kPi = 3.141592653589793;
using test_support::sym;
using test_support::num;
using test_support::flt;

// Pairs each input with its whole expected tree. Containers and unknown functions keep their shape
// and only their parts change. In the piecewise row the condition keeps its exact e, while the
// value beside it and the default become Floats.
TEST(NumericEvaluation, ConstantsBecomeFloatsAndNumbersStayExact) {
  const struct {
    Expression e;
    Expression expected;
  } cases[] = {
      {Expression::pi(), flt(kPi)},
      {Expression::constant(MathConstant::EulerGamma), flt(0.5772156649015329)},
      {Expression::i(), Expression::i()},
      {Expression::infinity(), Expression::infinity()},
      {Expression::undefined(), Expression::undefined()},
      {Expression::rational(1, 3), Expression::rational(1, 3)},
      {Expression::raw_mul({num(2), Expression::pi()}), flt(2 * kPi)},
      {Expression::raw_add({Expression::rational(1, 3), Expression::rational(2, 3)}),
       Expression::add({Expression::rational(1, 3), Expression::rational(2, 3)})},
      {Expression::function("f", {Expression::pi()}), Expression::function("f", {flt(kPi)})},
      {Expression::function("sin", {Expression::pi()}), flt(0.0)},  // reduced exactly, not at π's double
      {Expression::set({Expression::pi(), Expression::pi()}), Expression::set({flt(kPi), flt(kPi)})},
      {Expression::piecewise({{{Expression::pi(), Expression::e()}}, Expression::e()}),
       Expression::piecewise({{{flt(kPi), Expression::e()}}, flt(2.718281828459045)})},
      {Expression::raw_pow(num(0), num(0)), Expression::pow(num(0), num(0))},
      {Expression::raw_pow(num(0), sym("x")), Expression::pow(num(0), sym("x"))},
      // Powers holding a Float fold to their real value; exact ones stay.
      {Expression::raw_pow(flt(1.5), num(2)), flt(2.25)},
      {Expression::raw_pow(num(4), flt(0.5)), flt(2.0)},
      {Expression::raw_pow(Expression::pi(), num(2)), flt(kPi * kPi)},
      {Expression::raw_pow(flt(-8.0), Expression::rational(1, 3)), Expression::pow(flt(-8.0), Expression::rational(1, 3))},
      {Expression::raw_pow(num(2), Expression::rational(1, 2)), Expression::pow(num(2), Expression::rational(1, 2))},
  };
  for (const auto& c : cases) {
    auto r = eval_numeric(c.e);
    // Stops at the first failing case, because the next line dereferences the result.
    ASSERT_TRUE(r) << c.e.fmt_debug();
    EXPECT_EQ(*r, c.expected) << c.e.fmt_debug();
  }
}

TEST(NumericEvaluation, ZeroToANegativeNumberFails) {
  // Covers an exact zero, a Float zero with a fractional exponent, and a failure inside a set,
  // which must reach the caller instead of leaving a partly evaluated set.
  for (const Expression& e : {Expression::raw_pow(num(0), num(-2)), Expression::raw_pow(flt(0.0), flt(-0.5)),
                              Expression::set({num(1), Expression::raw_pow(num(0), num(-1))})}) {
    auto r = eval_numeric(e);
    ASSERT_FALSE(r) << e.fmt_debug();
    EXPECT_EQ(r.error().fmt_debug(), "DivisionByZero");
  }
  // Negative zero is not below zero, so this is zero to the power zero and must not be taken for a
  // division.
  EXPECT_TRUE(eval_numeric(Expression::raw_pow(num(0), flt(-0.0))));
}

// Folding a float power gives a value; a tiny one is not turned into a
// zero that the unfolded expression does not have.
TEST(NumericEvaluation, FoldedFloatPowersCreateNoZeros) {
  const Expression x = sym("x");
  // Uses EXPECT and a default Expression as fallback because the ASSERT macros return without a
  // value and so cannot be used in a lambda that returns one.
  const auto value = [](const Expression& e) {
    auto r = eval_numeric(e);
    EXPECT_TRUE(r.ok()) << e.fmt_debug();
    return r.ok() ? r.value() : Expression();
  };
  // Each case has an intermediate value below 1e-10 and a result well above it. 11.75^-12 is about
  // 1.4e-13, but times 146410000 it gives 2.1e-5. Likewise (1e-5)^3 is 1e-15, and times 10^12 it
  // gives 0.001. Dropping the power early would make these zero, and the reciprocal a division by
  // zero.
  const struct {
    const char* what;
    Expression e;
    double expected;
  } cases[] = {
      {"exact factor times a tiny folded power", Expression::mul({num(146410000), Expression::pow(flt(11.75), num(-12))}),
       2.1140552894541905e-05},
      {"large exact factor", Expression::mul({num(1000000000000), Expression::pow(flt(0.00001), num(3))}), 0.001},
      {"reciprocal of a tiny product", Expression::pow(Expression::mul({num(2), Expression::pow(flt(0.1), num(12))}), num(-1)),
       5e11},
  };
  for (const auto& c : cases) {
    const Expression v = value(c.e);
    ASSERT_TRUE(v.is_float()) << c.what << ": " << v.fmt_debug();
    // Dividing by the expected value makes the tolerance relative, so 1e-12 is equally strict for
    // 2.1e-5 and 5e11.
    EXPECT_NEAR(v.float_value() / c.expected, 1.0, 1e-12) << c.what;
  }
  // (0.2 x)^32 stays a nonzero multiple of x^32, also inside a sum.
  for (const Expression& e : {Expression::pow(Expression::mul({flt(0.2), x}), num(32)),
                              Expression::add({num(1), Expression::pow(Expression::mul({flt(0.2), x}), num(32))})}) {
    const Expression v = value(e);
    // In the sum the number 1 comes first, so the product is the second operand.
    const Expression product = v.is_add() ? v.operands()[1] : v;
    ASSERT_TRUE(product.is_mul()) << v.fmt_debug();
    // The coefficient 0.2^32 is about 4.3e-23, hence the comparison by ratio: an absolute
    // tolerance would accept zero as well.
    EXPECT_NEAR(product.operands()[0].float_value() / std::pow(0.2, 32), 1.0, 1e-12);
    EXPECT_EQ(product.operands()[1], Expression::pow(x, num(32)));
  }
  // A coefficient that is tiny as a whole still gives zero, and a true zero
  // base still fails.
  EXPECT_EQ(value(Expression::raw_mul({flt(1e-12), Expression::pi(), Expression::pow(x, num(2))})), num(0));
  // Here the inner power is really zero, so keeping tiny values must not hide the division by
  // zero.
  EXPECT_FALSE(eval_numeric(Expression::pow(Expression::pow(flt(0.0), num(3)), num(-1))).ok());
}

TEST(NumericEvaluation, MatricesElementByElement) {
  // An identity matrix is given by its size alone, with no element to turn into a Float, and must
  // come back equal.
  const Expression identity = Expression::matrix(Matrix(IdentityMatrixData{2}));
  EXPECT_EQ(*eval_numeric(identity), identity);
  // Only pi changes; the symbol and the integers beside it stay exact.
  const Expression dense = Expression::matrix({{Expression::pi(), sym("x")}, {num(1), num(2)}});
  EXPECT_EQ(*eval_numeric(dense), Expression::matrix({{flt(kPi), sym("x")}, {num(1), num(2)}}));
  // Too large to hold densely: the stored element is evaluated in place.
  const Expression scalar = Expression::matrix(Matrix(ScalarMatrixData{std::uint64_t{1} << 40, Expression::pi()}));
  // The side is 2^40, so expanding it would need 2^80 elements. The expected value is again a
  // scalar matrix of the same size.
  EXPECT_EQ(*eval_numeric(scalar), Expression::matrix(Matrix(ScalarMatrixData{std::uint64_t{1} << 40, flt(kPi)})));
}

TEST(NumericEvaluation, NegativeNumbers) {
  EXPECT_TRUE(is_number_negative(Number::integer(-1)));
  // The sign bit alone does not count: negative zero is not negative, and neither is NaN.
  EXPECT_FALSE(is_number_negative(Number::from_float(-0.0)));
  EXPECT_FALSE(is_number_negative(Number::from_float(std::nan(""))));
  EXPECT_TRUE(is_number_negative(Number::rational(mpq_class(-1, 3))));
  // This value is beyond the 64-bit range, so the sign has to come from the big integer itself.
  EXPECT_TRUE(is_number_negative(Number::big_integer(mpz_class("-100000000000000000000"))));
}

TEST(EvaluationContext, BindsSimplifiesAndEvaluates) {
  const Expression x = sym("x");
  const Expression e = Expression::raw_mul({x, Expression::pi()});
  // The default context binds nothing and is not numeric, so even pi stays symbolic.
  EXPECT_EQ(*evaluate_with_context(e, EvalContext::create()), e);
  // Binding x to 2 gives 2 * pi, which the numeric step then folds to one Float.
  EXPECT_EQ(*evaluate_with_context(e, EvalContext::numeric_with({{"x", num(2)}})), flt(2 * kPi));
  // With simplification off, the error must still come back through the context as the same
  // DivisionByZero.
  auto failed = evaluate_with_context(Expression::raw_pow(num(0), num(-2)), EvalContext::numeric_with({}).with_simplify(false));
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().fmt_debug(), "DivisionByZero");
  // The calls chain, and setting precision or simplification must leave the context symbolic.
  const EvalContext c = EvalContext::symbolic().with_precision(100).with_simplify(true);
  EXPECT_EQ(c.precision, 100u);
  EXPECT_TRUE(c.simplify_first);
  EXPECT_FALSE(c.numeric);
}

}  // namespace
