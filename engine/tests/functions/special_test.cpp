/*
 * Covers the special function evaluators and the numeric kernels beneath them. The first test
 * compares whole expressions, fixing when an evaluator gives an exact form, a float, or the call
 * left unevaluated. The others check float values, behaviour at poles and for non-finite input,
 * results near the top of the double range, and the limits beyond which an evaluator leaves the
 * call unevaluated instead of working through it. Evaluators return expressions and kernels return
 * plain doubles, so a pole may appear as an unevaluated call in one and as an infinity or NaN in
 * the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "functions/numeric/bessel_kernels.hpp"
#include "functions/numeric/gamma_kernels.hpp"
#include "functions/numeric/zeta_kernel.hpp"
#include "support.hpp"

namespace quorvane {
namespace {

using namespace functions_test;

// The quotient is written as a product with d to the power -1, the shape the expected zeta and
// polygamma values are compared in. With n = 2 and d = 6 it is π²/6, which is zeta(2).
E pi_power_over(std::int64_t n, std::int64_t d) {
  return E::mul({E::pow(E::pi(), E::integer(n)), E::pow(E::integer(d), E::integer(-1))});
}

TEST(SpecialEvaluators, ExactForms) {
  const E x = E::symbol("x");
  const E root_pi = call("sqrt", {E::pi()});
  const E minus_gamma = E::mul({E::integer(-1), E::constant(MathConstant::EulerGamma)});
  // The rows pin the form of a result as well as its value. Gamma turns the floats 0.5 and 2.5
  // into exact multiples of the root of pi, 2.5 giving 3√π/2², while factorial leaves the float
  // 2.0 alone. Digamma at 3 is -γ + 1 + 1/2. Integer poles stay as calls, and zeta at the float
  // 1.0 comes back as a call on the integer 1. The factorial of 20 is the last to fit in 64 bits,
  // so 21 needs a big integer.
  const struct {
    E actual, expected;
  } cases[] = {
      {ev::gamma(E::integer(5)), E::integer(24)},
      {ev::gamma(E::integer(0)), call("gamma", {E::integer(0)})},
      {ev::gamma(E::integer(-3)), call("gamma", {E::integer(-3)})},
      {ev::gamma(E::floating(0.5)), root_pi},
      {ev::gamma(E::floating(2.5)),
       E::div(E::mul({E::integer(3), root_pi}), E::pow(E::integer(2), E::integer(2)))},
      {ev::factorial(E::integer(0)), E::integer(1)},
      {ev::factorial(E::integer(20)), E::integer(2432902008176640000)},
      {ev::factorial(E::integer(21)), big("51090942171709440000")},
      {ev::factorial(E::integer(-1)), call("factorial", {E::integer(-1)})},
      {ev::factorial(E::floating(2.0)), call("factorial", {E::floating(2.0)})},
      {ev::digamma(E::integer(1)), minus_gamma},
      {ev::digamma(E::integer(3)), E::add(minus_gamma, E::rational(3, 2))},
      {ev::digamma(E::integer(2)), E::add(minus_gamma, E::integer(1))},
      {ev::digamma(E::integer(0)), call("digamma", {E::integer(0)})},
      {ev::polygamma(1, E::integer(1)), pi_power_over(2, 6)},
      {ev::polygamma(1, E::integer(2)), call("polygamma", {E::integer(1), E::integer(2)})},
      {ev::polygamma(0, E::integer(3)), ev::digamma(E::integer(3))},
      {ev::zeta(E::integer(2)), pi_power_over(2, 6)},
      {ev::zeta(E::floating(2.0)), pi_power_over(2, 6)},
      {ev::zeta(E::integer(10)), pi_power_over(10, 93555)},
      {ev::zeta(E::integer(1)), call("zeta", {E::integer(1)})},
      {ev::zeta(E::floating(1.0)), call("zeta", {E::integer(1)})},
      {ev::zeta(E::integer(0)), E::rational(-1, 2)},
      {ev::zeta(E::integer(-1)), E::rational(-1, 12)},
      {ev::zeta(E::integer(-7)), E::rational(1, 240)},
      {ev::zeta(E::integer(-2)), E::integer(0)},
      {ev::zeta(x), call("zeta", {x})},
      {ev::erf(E::integer(0)), E::integer(0)},
      {ev::erf(E::infinity()), E::integer(1)},
      {ev::erf(E::negative_infinity()), E::integer(-1)},
      {ev::erfc(E::negative_infinity()), E::integer(2)},
      {ev::erfc(E::integer(0)), E::integer(1)},
      {ev::erf(E::floating(-std::numeric_limits<double>::infinity())), E::floating(-1.0)},
      {ev::erf(E::rational(1, 2)), call("erf", {E::rational(1, 2)})},
      {ev::bessel_j(0, E::integer(0)), E::integer(1)},
      {ev::bessel_j(3, E::integer(0)), E::integer(0)},
      {ev::bessel_j(0, x), call("bessel_j", {E::integer(0), x})},
      {ev::bessel_y(0, E::integer(0)), call("bessel_y", {E::integer(0), E::integer(0)})},
      {ev::bessel_y(1, E::integer(-2)), E::floating(-std::numeric_limits<double>::infinity())},
      {ev::beta(x, E::integer(2)), E::mul({ev::gamma(x), ev::gamma(E::integer(2)),
                                           E::pow(ev::gamma(E::add(x, E::integer(2))), E::integer(-1))})},
  };
  // Equality is between expression trees, so a result of the same value in another shape would
  // fail.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.expected.fmt_debug();
}

TEST(SpecialEvaluators, FloatsAndPoles) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_NEAR(ev::gamma(E::floating(3.0)).float_value(), 2.0, 1e-13);
  EXPECT_NEAR(ev::gamma(E::floating(-0.5)).float_value(), -2 * std::sqrt(M_PI), 1e-13);
  // The kernel tells a pole from bad input: gamma at -2 is positive infinity, while an infinite or
  // NaN argument gives NaN.
  EXPECT_EQ(numeric::lanczos_gamma(-2.0), inf);
  EXPECT_TRUE(std::isnan(numeric::lanczos_gamma(inf)));
  EXPECT_TRUE(std::isnan(numeric::lanczos_gamma(std::nan(""))));
  // Beta(2, 3) is 1!·2!/4! = 1/12, and one float argument is enough to make the whole result a
  // float.
  EXPECT_NEAR(ev::beta(E::floating(2.0), E::integer(3)).float_value(), 1.0 / 12, 1e-14);
  EXPECT_TRUE(std::isnan(ev::beta(E::floating(inf), E::integer(3)).float_value()));
  EXPECT_TRUE(std::isnan(ev::digamma(E::floating(-1.0)).float_value()));
  EXPECT_TRUE(std::isnan(ev::polygamma(-1, E::floating(2.0)).float_value()));
  EXPECT_TRUE(std::isnan(numeric::polygamma_numerical(2, -3.0)));
  EXPECT_EQ(numeric::zeta_numerical(1.0), inf);
  EXPECT_EQ(numeric::zeta_numerical(0.0), -0.5);
  EXPECT_NEAR(ev::zeta(E::integer(3)).float_value(), 1.2020569031595942, 1e-15);
  // A float zero goes through the approximation and is only close to 0, whereas the integer zero
  // in the exact table gives exactly 0.
  EXPECT_NEAR(ev::erf(E::floating(0.0)).float_value(), 0.0, 1e-8);
  EXPECT_NEAR(ev::erfc(E::floating(1.0)).float_value(), 0.15729920705028513, 2e-7);
  // J_-1 is -J_1, and the exact comparison requires the negative order to be the same computed
  // value with its sign flipped.
  EXPECT_EQ(ev::bessel_j(-1, E::floating(2.0)).float_value(), -ev::bessel_j(1, E::floating(2.0)).float_value());
  EXPECT_EQ(numeric::bessel_j_float(1, 1e-11), 0.0);
  EXPECT_TRUE(std::isnan(numeric::bessel_y_float(0, inf)));
}

TEST(SpecialEvaluators, LargeArgumentsStayFiniteAndExact) {
  // n! beyond 64 bits is the correctly rounded double, never a saturated integer.
  EXPECT_EQ(numeric::factorial_with_n(20), 2432902008176640000.0);
  EXPECT_EQ(numeric::factorial_with_n(0), 1.0);
  // A negative argument counts as an empty product and gives 1, unlike the symbolic factorial,
  // which stays a call at -1.
  EXPECT_EQ(numeric::factorial_with_n(-7), 1.0);
  EXPECT_EQ(numeric::factorial_with_n(21), 51090942171709440000.0);
  // 25! has more significant bits than a double can hold, so the literal is rounded when read.
  // Exact equality therefore demands the nearest double, not merely a close one.
  EXPECT_EQ(numeric::factorial_with_n(25), 15511210043330985984000000.0);
  EXPECT_EQ(numeric::factorial_with_n(170), 7.257415615307999e306);
  // 170! is about 7.3e306 and still fits, but 171! is about 1.2e309, above the largest double.
  EXPECT_EQ(numeric::factorial_with_n(171), INFINITY);
  // Gamma and beta near the top of the f64 range, where t^(z + 1/2) alone overflows.
  EXPECT_NEAR(numeric::lanczos_gamma(170.5) / 5.5620924145594e305, 1.0, 1e-12);
  // Dividing by the reference turns the absolute tolerance into a relative one. Gamma(171) is
  // 170!, and the same limit appears below, where gamma(172) = 171! overflows.
  EXPECT_NEAR(numeric::lanczos_gamma(171.0) / 7.257415615307994e306, 1.0, 1e-12);
  EXPECT_NEAR(numeric::beta_numerical(170.5, 0.5) / 0.13584108506180, 1.0, 1e-10);
  // Gamma(300) alone exceeds the double range, so beta cannot be formed by multiplying separate
  // gamma values. The tiny result is also given more room for error.
  EXPECT_NEAR(numeric::beta_numerical(300.0, 300.0) / 4.934326264000401e-182, 1.0, 1e-8);
  EXPECT_EQ(numeric::lanczos_gamma(172.0), INFINITY);
}

TEST(SpecialEvaluators, WorkIsBounded) {
  // Beyond the bounds the call stays as written (or the kernel gives NaN),
  // in constant time.
  EXPECT_TRUE(ev::factorial(E::integer(10001)).is_function("factorial"));
  // The largest 64-bit integer would need an impossible number of multiplications, so the call
  // must be refused before any product starts.
  EXPECT_TRUE(ev::factorial(E::integer(INT64_MAX)).is_function("factorial"));
  EXPECT_TRUE(ev::gamma(E::integer(INT64_MAX)).is_function("gamma"));
  EXPECT_TRUE(ev::digamma(E::integer(INT64_MAX)).is_function("digamma"));
  EXPECT_TRUE(ev::polygamma(101, E::floating(2.0)).is_function("polygamma"));
  EXPECT_TRUE(ev::polygamma(2, E::floating(-2e6 - 0.5)).is_function("polygamma"));
  // The smallest 32-bit order has no positive counterpart in 32 bits, so it must be caught before
  // the sign symmetry negates it.
  EXPECT_TRUE(ev::bessel_j(INT32_MIN, E::floating(2.0)).is_function("bessel_j"));
  EXPECT_TRUE(ev::bessel_y(200000, E::floating(2.0)).is_function("bessel_y"));
  // This is a true half-integer, since doubles near 1e15 are spaced 0.125 apart. It has to come
  // back as a float instead of the exact multiple of √π that small half-integers give.
  const E huge_half = ev::gamma(E::floating(1e15 + 0.5));
  EXPECT_TRUE(huge_half.is_float());
  // The magnitude is 2^52 - 0.5, the largest half-integer a double can hold, and it lies between
  // two poles, so the result must be finite.
  EXPECT_TRUE(std::isfinite(numeric::digamma_numerical(-4503599627370495.5)));
  EXPECT_TRUE(ev::zeta(E::integer(INT64_MAX)).is_float());
  EXPECT_EQ(ev::zeta(E::floating(1e300)).float_value(), 1.0);
  // The largest exact forms still come out.
  EXPECT_TRUE(ev::factorial(E::integer(10000)).is_big_integer());
  // Digamma at 10001 needs the harmonic sum up to 10000, and that still has to be evaluated
  // instead of being left as a call.
  EXPECT_FALSE(ev::digamma(E::integer(10001)).is_function("digamma"));
}

}  // namespace
}  // namespace quorvane
