/*
 * Pins down which results the elementary evaluators give as exact expressions, which as Floats,
 * and which inputs they hand back as an unevaluated call. Each test fills a local table with
 * inputs or finished results beside the expected expression, then compares row by row with
 * EXPECT_EQ, so one bad row does not hide the next. Values that equality cannot judge, such as NaN
 * and negative zero, are checked apart from the plain comparison. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "functions/elementary/sqrt.hpp"
#include "functions/elementary/trig_angles.hpp"
#include "support.hpp"

namespace quorvane {
namespace {

using namespace functions_test;

// Expected products are built through E::mul, so a row compares against what that builder yields
// for the two factors, in the order given here.
E product(E a, E b) { return E::mul({std::move(a), std::move(b)}); }

TEST(ElementaryEvaluators, ExactValuesAndUnevaluatedForms) {
  const E x = E::symbol("x");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    E actual, expected;
  } cases[] = {
      {ev::exp(E::integer(0)), E::integer(1)},
      {ev::exp(E::floating(0.0)), E::floating(1.0)},
      {ev::exp(E::rational(1, 2)), call("exp", {E::rational(1, 2)})},
      {ev::cosh(E::integer(0)), E::integer(1)},
      {ev::sinh(E::integer(0)), E::integer(0)},
      {ev::ln(E::e()), E::integer(1)},
      {ev::ln(E::integer(1)), E::integer(0)},
      {ev::ln(E::integer(0)), call("ln", {E::integer(0)})},
      {ev::ln(E::integer(-1)), call("ln", {E::integer(-1)})},
      {ev::log10(E::integer(10)), E::integer(1)},
      {ev::log10(E::integer(100)), E::floating(2.0)},
      {ev::log10(E::floating(0.0)), call("log10", {E::floating(0.0)})},
      {ev::log10(x), call("log10", {x})},
      {ev::arctan(E::integer(1)), product(E::rational(1, 4), E::pi())},
      {ev::arctan(E::integer(-1)), product(E::rational(-1, 4), E::pi())},
      {ev::arctan(E::floating(1.0)), E::floating(std::atan(1.0))},
      {ev::arctan(x), call("arctan", {x})},
  };
  // The evaluators already ran while the table was being built, so a crash in one of them appears
  // before any row is compared.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.expected.fmt_debug();
  // NaN never equals itself: check the kind alone.
  EXPECT_TRUE(ev::exp(E::floating(nan)).is_float());
  // Unlike exp, which folds NaN to a Float, ln must leave it inside the call.
  EXPECT_TRUE(ev::ln(E::floating(nan)).is_function("ln"));
}

// A perfect square gives an exact root, another integer gives a Float, and a negative argument
// gives the root of its magnitude times i. The product 3037000499 squared is 9223372030926249001,
// the largest square below 2^63, where a root taken through doubles is most easily off by one.
// INT64_MIN has magnitude 2^63, which no int64 holds, so it cannot simply be negated. The fraction
// 1/4 stays a call here.
TEST(ElementaryEvaluators, SquareRootsAreExact) {
  const struct {
    E arg, expected;
  } cases[] = {
      {E::integer(16), E::integer(4)},
      {E::integer(2), E::floating(std::sqrt(2.0))},
      {E::integer(-4), product(E::integer(2), E::i())},
      {E::integer(-1), E::i()},
      {E::integer(-2), product(E::floating(std::sqrt(2.0)), E::i())},
      {E::floating(4.0), E::floating(2.0)},
      {E::floating(-4.0), product(E::floating(2.0), E::i())},
      // A double root of 2^60 + 1 rounds to 2^30: not a perfect square.
      {E::integer((std::int64_t{1} << 60) + 1), E::floating(std::sqrt(std::ldexp(1.0, 60)))},
      {E::integer(std::int64_t{3037000499} * 3037000499), E::integer(3037000499)},
      {E::integer(INT64_MIN), product(E::floating(std::sqrt(std::ldexp(1.0, 63))), E::i())},
      {E::rational(1, 4), call("sqrt", {E::rational(1, 4)})},
  };
  for (const auto& c : cases) EXPECT_EQ(ev::sqrt(c.arg), c.expected) << c.arg.fmt_debug();
}

// In contrast to ev::sqrt above, evaluate_sqrt_number never falls back to a Float in these rows: 8
// and 2^60 + 1 stay calls, while 4/9 becomes 2/3 because both of its parts are squares. 2/9 fails
// on its numerator. For INT64_MIN the factor i is still split off, leaving the root of the big
// integer 2^63.
TEST(ElementaryEvaluators, SqrtOfANumber) {
  const struct {
    Number arg;
    E expected;
  } cases[] = {
      {Number::rational(mpq_class(4, 9)), E::rational(2, 3)},
      {Number::rational(mpq_class(4, 1)), E::rational(2, 1)},
      {Number::rational(mpq_class(2, 9)), call("sqrt", {E::rational(2, 9)})},
      {Number::integer(8), call("sqrt", {E::integer(8)})},
      {Number::integer(-9), product(E::integer(3), E::i())},
      {Number::integer((std::int64_t{1} << 60) + 1), call("sqrt", {E::integer((std::int64_t{1} << 60) + 1)})},
      {Number::big_integer(mpz_class(-16)), product(E::integer(4), E::i())},
      {Number::big_integer(mpz_class(0)), E::integer(0)},
      {Number::integer(INT64_MIN), product(call("sqrt", {big("9223372036854775808")}), E::i())},
  };
  for (const auto& c : cases) EXPECT_EQ(ev::evaluate_sqrt_number(c.arg), c.expected) << c.arg.fmt_debug();
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, for Floats and Rationals alike.
// Results are integers even for Float input; 1e20 and -1e19 are exactly representable as doubles,
// which is why their big integers can be written out digit for digit. NaN and infinity have no
// integer value and stay calls.
TEST(ElementaryEvaluators, RoundingIsExact) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    // Holding the function rather than its result lets one table mix round, floor and ceil, with
    // the call made inside the loop.
    E (*f)(const E&);
    E arg, expected;
  } cases[] = {
      {ev::round, E::floating(2.5), E::integer(3)},
      {ev::round, E::floating(-2.5), E::integer(-3)},
      {ev::floor, E::floating(-0.5), E::integer(-1)},
      {ev::ceil, E::floating(-0.5), E::integer(0)},
      {ev::round, E::rational(-5, 2), E::integer(-3)},
      {ev::round, E::rational(7, 3), E::integer(2)},
      {ev::floor, E::rational(-7, 3), E::integer(-3)},
      {ev::ceil, E::rational(7, 3), E::integer(3)},
      {ev::floor, E::integer(INT64_MIN), E::integer(INT64_MIN)},
      {ev::ceil, big("100000000000000000000"), big("100000000000000000000")},
      // A Rational beyond 64 bits stays exact.
      {ev::floor, E::big_rational(mpq_class("200000000000000000001/2")), big("100000000000000000000")},
      // A finite Float beyond 64 bits is an exact BigInteger, never saturated.
      {ev::floor, E::floating(1e20), big("100000000000000000000")},
      {ev::round, E::floating(-1e19), big("-10000000000000000000")},
      {ev::round, E::floating(nan), call("round", {E::floating(nan)})},
      {ev::ceil, E::floating(inf), call("ceil", {E::floating(inf)})},
  };
  for (const auto& c : cases) {
    const E result = c.f(c.arg);
    // The expected call holds a NaN and could not compare equal, so the name of the call is tested
    // instead. The name is fixed to "round" because the one NaN row uses ev::round; a NaN row for
    // floor or ceil would need its own name here.
    if (c.arg.is_float() && std::isnan(c.arg.float_value())) {
      EXPECT_TRUE(result.is_function("round"));
      continue;
    }
    // The infinity row does reach this comparison, since infinity equals itself.
    EXPECT_EQ(result, c.expected) << c.arg.fmt_debug();
  }
}

// sign answers with an Integer whatever the numeric kind, and gives 0 for both negative zero and
// NaN. The absolute value of INT64_MIN is 2^63, one more than int64 can hold, so it has to widen
// to a big integer.
TEST(ElementaryEvaluators, SignAndAbs) {
  const struct {
    E actual, expected;
  } cases[] = {
      {ev::sign(E::floating(-0.0)), E::integer(0)},
      {ev::sign(E::floating(std::nan(""))), E::integer(0)},
      {ev::sign(E::rational(-3, 4)), E::integer(-1)},
      {ev::sign(big("-100000000000000000000")), E::integer(-1)},
      {ev::sign(E::symbol("x")), call("sign", {E::symbol("x")})},
      {ev::abs(E::integer(INT64_MIN)), big("9223372036854775808")},
      {ev::abs(E::integer(-5)), E::integer(5)},
      {ev::abs(E::number(Number::big_integer(mpz_class(-7)))), E::integer(7)},
      {ev::abs(big("-100000000000000000000")), big("100000000000000000000")},
      {ev::abs(E::rational(-3, 4)), E::rational(3, 4)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.expected.fmt_debug();
  // Since -0.0 == 0.0, a table row could not tell whether the sign was dropped; the sign bit is
  // read instead, once the result is known to be a Float.
  const E zero = ev::abs(E::floating(-0.0));
  ASSERT_TRUE(zero.is_float());
  EXPECT_FALSE(std::signbit(zero.float_value()));
}

// Rational multiples of π give closed forms, and tan at its pole π/2 stays a call. A Float within
// 1e-12 of zero snaps to the exact Integer result, but a Float coefficient as in 0.5·π is not
// taken for the exact 1/2.
TEST(ElementaryEvaluators, TrigAtSpecialAngles) {
  const auto pi_over = [](std::int64_t n) { return product(E::rational(1, n), E::pi()); };
  // The roots are written as powers with exponent 1/2, not as sqrt calls, because the expected
  // form must match the evaluators' result in structure as well as in value.
  const E root2_half = E::mul({E::pow(E::integer(2), E::rational(1, 2)), E::rational(1, 2)});
  const E root3_half = E::mul({E::pow(E::integer(3), E::rational(1, 2)), E::rational(1, 2)});
  const struct {
    E actual, expected;
  } cases[] = {
      {ev::sin(E::integer(0)), E::integer(0)},
      {ev::cos(E::floating(1e-12)), E::integer(1)},
      {ev::sin(E::floating(1e-12)), E::integer(0)},
      {ev::cos(E::pi()), E::integer(-1)},
      {ev::sin(pi_over(2)), E::integer(1)},
      {ev::cos(pi_over(2)), E::integer(0)},
      {ev::tan(pi_over(2)), call("tan", {pi_over(2)})},
      {ev::sin(pi_over(6)), E::rational(1, 2)},
      {ev::cos(pi_over(6)), root3_half},
      {ev::tan(pi_over(6)), E::pow(E::integer(3), E::rational(-1, 2))},
      {ev::sin(pi_over(4)), root2_half},
      {ev::tan(pi_over(4)), E::integer(1)},
      {ev::cos(pi_over(3)), E::rational(1, 2)},
      {ev::tan(pi_over(3)), E::pow(E::integer(3), E::rational(1, 2))},
      {ev::sin(E::raw_mul({E::pi(), E::rational(1, 6)})), E::rational(1, 2)},
      {ev::sin(product(E::floating(0.5), E::pi())), call("sin", {product(E::floating(0.5), E::pi())})},
      // An exact angle beyond the doubles' integers is reduced exactly.
      {ev::sin(big("100000000000000000000")), E::floating(-0.6452512852657808)},
      {ev::cos(E::rational(1, 2)), E::floating(std::cos(0.5))},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.expected.fmt_debug();
  // The matchers must weigh the whole product: 2·π·1/2 contains both π and 1/2 yet equals π, 1/4·x
  // has the right coefficient but no π, and a bare π has no coefficient of 1/3.
  EXPECT_FALSE(ev::is_pi_over_2(E::raw_mul({E::integer(2), E::pi(), E::rational(1, 2)})));
  EXPECT_FALSE(ev::is_pi_over_4(E::raw_mul({E::rational(1, 4), E::symbol("x")})));
  EXPECT_FALSE(ev::is_pi_over_3(E::pi()));
}

}  // namespace
}  // namespace quorvane
