/*
 * Checks exact evaluation through evaluate and its conversion to a double through evaluate_to_f64,
 * mostly on raw-built trees, so that it is the evaluator that meets the unreduced form. Failures
 * are compared as the debug text of the error, which pins the error kind, the function name it
 * reports and the offending value together. The tests go from domain errors and plain values to
 * doubles, then to exact arguments extremely close to a pole or bound, and end with trees at and
 * beyond the depth limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/evaluation/exact.hpp"
#include "core/evaluation/numeric.hpp"
#include "shared/expression_printer.hpp"
#include "shared/builders.hpp"

using namespace quorvane;

namespace {

using test_support::sym;
using test_support::num;
using test_support::flt;
using test_support::call;
using test_support::raw_big;
using test_support::rat;

// Turns either outcome into text, so one string comparison covers both. An unexpected success
// yields "no error: " and the value, which can match no expected error and shows in the failure
// message what was computed.
std::string error_text(const Expression& e) {
  auto r = evaluate(e);
  return r ? "no error: " + r->fmt_debug() : r.error().fmt_debug();
}

TEST(ExactEvaluation, DomainChecksOfTheFirstArgument) {
  // The shared tail of the sqrt errors, including the closing brace of the debug text, so the rows
  // below append it after the value.
  const std::string sqrt_reason = "reason: \"sqrt requires non-negative input in real domain\" }";
  const struct {
    Expression e;
    std::string error;
  } cases[] = {
      {call("sqrt", {num(-4)}), "DomainError { operation: \"sqrt\", value: Number(Integer(-4)), " + sqrt_reason},
      // The argument is evaluated before it is checked.
      {call("sqrt", {Expression::raw_add({num(-5), num(1)})}),
       "DomainError { operation: \"sqrt\", value: Number(Integer(-4)), " + sqrt_reason},
      {Expression::raw_add({num(1), call("sqrt", {num(-1)})}),
       "DomainError { operation: \"sqrt\", value: Number(Integer(-1)), " + sqrt_reason},
      {call("asin", {flt(1.5)}),
       "DomainError { operation: \"arcsin\", value: Number(Float(1.5)), reason: \"arcsin requires input in [-1, 1] in real domain\" }"},
      {call("acos", {flt(std::nan(""))}),
       "DomainError { operation: \"arccos\", value: Number(Float(NaN)), reason: \"arccos requires input in [-1, 1] in real domain\" }"},
      {call("ln", {num(0)}), "Pole { function: \"ln\", at: Number(Integer(0)) }"},
      {call("ln", {flt(-5e-11)}), "Pole { function: \"ln\", at: Number(Float(-5e-11)) }"},
      {call("log", {flt(-2.0)}), "BranchCut { function: \"log\", value: Number(Float(-2.0)) }"},
      {call("tan", {flt(1.5707963267948966)}), "Pole { function: \"tan\", at: Number(Float(1.5707963267948966)) }"},
      {call("sec", {flt(-1.5707963267948966)}), "Pole { function: \"sec\", at: Number(Float(-1.5707963267948966)) }"},
      {call("csc", {flt(3.141592653589793)}), "Pole { function: \"csc\", at: Number(Float(3.141592653589793)) }"},
      {call("csc", {num(0)}), "Pole { function: \"csc\", at: Number(Integer(0)) }"},
      {call("undefined", {}), "DivisionByZero"},
      {call("undefined", {call("sqrt", {num(-1)})}), "DivisionByZero"},
      {Expression::raw_pow(num(0), num(-1)), "DivisionByZero"},
      {Expression::raw_pow(flt(1e-11), num(-2)), "DivisionByZero"},
  };
  // The table mixes exact and Float arguments on purpose. The Float -5e-11 is reported as a pole
  // of ln although it is not zero, and 1e-11 to the power -2 counts as a division by zero, while
  // -2.0 is far enough from zero to be a branch cut.
  for (const auto& c : cases) EXPECT_EQ(error_text(c.e), c.error) << c.e.fmt_debug();
}

TEST(ExactEvaluation, ValuesWithoutErrors) {
  const Expression x = sym("x");
  // A symbolic argument has no known sign, so the domain check must let it pass and the call comes
  // back unchanged.
  EXPECT_EQ(*evaluate(call("sqrt", {x})), call("sqrt", {x}));
  EXPECT_TRUE(evaluate(call("sec", {num(0)})));
  EXPECT_TRUE(evaluate(call("arcsin", {num(1)})));
  // NaN passes the sqrt check, unlike acos in the table above, which reports it as outside [-1,
  // 1].
  EXPECT_TRUE(evaluate(call("sqrt", {flt(std::nan(""))})));
  // Zero to the power zero is no error here; only the negative exponents in the table above give
  // DivisionByZero.
  EXPECT_TRUE(evaluate(Expression::raw_pow(num(0), num(0))));
  EXPECT_TRUE(evaluate(Expression::raw_pow(x, num(-1))));
  EXPECT_EQ(*evaluate(Expression::raw_add({num(2), call("sqrt", {num(9)})})), num(5));
  // An unknown function stays a call, but its argument is still evaluated: f(1 + 1) becomes f(2).
  EXPECT_EQ(*evaluate(Expression::raw_mul({num(2), call("f", {Expression::raw_add({num(1), num(1)})})})),
            Expression::mul({num(2), call("f", {num(2)})}));
  EXPECT_EQ(*evaluate(Expression::pi()), Expression::pi());
}

TEST(ExactEvaluation, ToFloat) {
  EXPECT_EQ(*evaluate_to_f64(Expression::rational(1, 4)), 0.25);
  EXPECT_EQ(*evaluate_to_f64(call("sqrt", {num(16)})), 4.0);
  // This is 10^401, so the rational below is (10^401 + 1) / 10^400. Both parts exceed the largest
  // double, about 1.8e308, yet the quotient is almost exactly 10. Converting the parts separately
  // would divide infinity by infinity.
  const mpz_class huge = mpz_class(10) * mpz_class("1" + std::string(400, '0'));
  EXPECT_DOUBLE_EQ(*evaluate_to_f64(Expression::big_rational(mpq_class(huge + 1, huge / 10))), 10.0);
  // Pi is refused just like a free symbol: evaluate keeps it exact, so no number is left to
  // convert.
  for (const Expression& symbolic : {sym("x"), Expression::pi()}) {
    auto r = evaluate_to_f64(symbolic);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().fmt_debug(), "NonNumericalResult { expression: " + symbolic.fmt_debug() + " }");
  }
  EXPECT_EQ(try_extract_numeric_value(Expression::rational(1, 2)), 0.5);
  EXPECT_FALSE(try_extract_numeric_value(sym("x")));
}

// An exact argument is checked exactly: the tolerance around a pole or a
// bound belongs to Floats. Values of the exact reduction near poles, which
// a float test would have taken for the pole itself.
TEST(ExactEvaluation, ExactArgumentsMeetPolesAndBoundsOnlyExactly) {
  const auto ratio = [](const mpz_class& n, const mpz_class& d) { return Expression::big_rational(mpq_class(n, d)); };
  // Takes the digits as strings because a value such as 10^20 does not fit a 64-bit integer
  // literal.
  const auto decimal = [&](const char* n, const char* d) { return ratio(mpz_class(n), mpz_class(d)); };
  // The expected values follow from the distance to the pole. 1.570796326794897 lies about 3.8e-16
  // above pi/2, so its tangent is near -1/3.8e-16, or -2.6e15. 3.141592653589793 lies about
  // 2.4e-16 below pi, so its cosecant is near 4.2e15.
  const struct {
    Expression e;
    double value;
  } near_poles[] = {
      {call("csc", {decimal("1", "100000000000000000000")}), 1e20},
      {call("cot", {decimal("1", "1000000000000")}), 1e12},
      {call("cot", {decimal("1", "100000000000")}), 1e11},
      {call("tan", {decimal("1570796326794897", "1000000000000000")}), -2626266436731867.5},
      {call("csc", {decimal("3141592653589793", "1000000000000000")}), 4193528956200935.5},
  };
  for (const auto& c : near_poles) {
    const auto v = evaluate_to_f64(c.e);
    ASSERT_TRUE(v) << c.e.fmt_debug() << ": " << v.error().fmt_debug();
    // Compared without a tolerance: the result must be this very double, since a slightly wrong
    // reduction near a pole changes many digits.
    EXPECT_EQ(*v, c.value) << c.e.fmt_debug();
  }
  // Past the double range: no double, rather than an infinity.
  const mpz_class huge("1" + std::string(400, '0'));
  // The cosecant of -1/10^400 is about -10^400. It is a finite number, so the failure is one of
  // range and not a pole.
  const auto past = evaluate_to_f64(call("csc", {ratio(-1, huge)}));
  ASSERT_FALSE(past);
  EXPECT_EQ(past.error().fmt_debug(), "NumericOverflow { operation: \"f64 conversion\" }");

  // Parts past the double range, where a Float reading gives NaN.
  const Expression below_one = ratio(huge + 1, huge + 2), above_one = ratio(huge + 2, huge + 1);
  // These four quotients miss 1 or -1 by about 10^-400, far less than the spacing of doubles
  // there, so only an exact comparison can tell inside from outside.
  const Expression minus_below_one = ratio(-huge - 1, huge + 2), minus_above_one = ratio(-huge - 2, huge + 1);
  // Each argument sits exactly on a pole or just outside the domain, if only by 10^-400, and must
  // be refused.
  for (const Expression& e : {call("cot", {num(0)}), call("csc", {raw_big("0")}), call("ln", {num(0)}),
                              call("ln", {ratio(-1, huge)}), call("sqrt", {minus_below_one}),
                              call("arcsin", {above_one}), call("acos", {minus_above_one})})
    EXPECT_FALSE(evaluate(e)) << e.fmt_debug();
  // The counterparts just inside the domain. 1/100000000000 is 1e-11, a size at which a Float is
  // taken for zero, but as an exact rational it has a logarithm.
  for (const Expression& e : {call("ln", {ratio(1, huge)}), call("log", {rat(1, 100000000000)}),
                              call("arcsin", {below_one}), call("arccos", {minus_below_one})})
    EXPECT_TRUE(evaluate(e)) << e.fmt_debug() << ": " << evaluate(e).error().fmt_debug();
}

}  // namespace

namespace {

TEST(ExactEvaluation, DeepTreesAreEvaluatedOrRefused) {
  Expression sum = sym("x"), calls = sym("x");
  // Runs kMaxExpressionDepth - 1 times and adds one level to each tree per pass. Counting the
  // symbol as a level, both trees end exactly at the limit.
  for (std::uint32_t i = 1; i < kMaxExpressionDepth; ++i) {
    sum = Expression::raw_add({num(1), sum});
    calls = call("f", {calls});
  }
  // The nested sum must collapse to x plus the number of ones added, one per pass of the loop.
  EXPECT_EQ(*evaluate(sum), Expression::add({sym("x"), num(kMaxExpressionDepth - 1)}));
  EXPECT_TRUE(evaluate(calls));
  EXPECT_TRUE(eval_numeric(calls));
  // Two more calls take the tree past the limit, and both evaluators must return an error for it
  // instead of recursing on.
  const Expression deeper = call("f", {call("f", {calls})});
  for (const auto& r : {evaluate(deeper), eval_numeric(deeper)}) {
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind(), MathErrorKind::NotImplemented);
  }
}

}  // namespace
