// Numeric kernels and evaluators against reference values computed
// independently at 40 significant digits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "functions/evaluators.hpp"
#include "functions/numeric/bessel_kernels.hpp"
#include "functions/numeric/erf_kernel.hpp"
#include "functions/numeric/gamma_kernels.hpp"
#include "functions/numeric/zeta_kernel.hpp"

namespace quorvane {
namespace {

::testing::AssertionResult Close(double actual, double expected, double relative) {
  // A NaN result fails here because the comparison is then false. The bound scales with the
  // expected value, so an expected value of zero would accept only an exact zero.
  const double error = std::fabs(actual - expected);
  if (error <= relative * std::fabs(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected << " (relative error "
                                       << error / std::fabs(expected) << ")";
}

struct Case1 {
  double x, expected;
};
// The members are filled by position, so each row reads order, argument, reference value.
struct Case2 {
  int n;
  double x, expected;
};

// The rows include negative non-integers, where gamma changes sign between poles, and 50.5, where
// the value is near 4.3e63. The first row is the square root of pi.
TEST(NumericReference, LanczosGammaToItsOwnAccuracy) {
  const Case1 cases[] = {{0.5, 1.7724538509055161},   {1.5, 0.88622692545275805}, {3.7, 4.1706517837966031},
                         {10.1, 454760.75144158595},  {-2.5, -0.9453087204829419}, {0.1, 9.5135076986687324},
                         {50.5, 4.2904629123519598e+63}, {-0.3, -4.3268511088251929}};
  for (const auto& c : cases) EXPECT_TRUE(Close(numeric::lanczos_gamma(c.x), c.expected, 1e-13)) << "x = " << c.x;
  // Beta is Γ(a)Γ(b)/Γ(a+b), so beta(0.5, 0.5) is exactly pi and gives a check that does not rest
  // on a table.
  EXPECT_TRUE(Close(numeric::beta_numerical(2.5, 3.5), 0.036815538909255388, 1e-13));
  EXPECT_TRUE(Close(numeric::beta_numerical(0.5, 0.5), 3.1415926535897931, 1e-13));
  EXPECT_TRUE(Close(numeric::beta_numerical(7, 0.25), 2.2593751346692521, 1e-13));
}

// The row at 1 is minus Euler's constant. At -9999999.5 the cotangent term of the reflection
// formula vanishes, so the result must equal digamma(10000000.5), about ln(1e7) = 16.118. Any
// error in reducing that large argument before the cotangent would show up here.
TEST(NumericReference, Digamma) {
  const Case1 cases[] = {{0.1, -10.423754940411078},      {1, -0.57721566490153287},   {2.5, 0.70315664064524319},
                         {7.3, 1.9178203356379862},       {50, 3.901989673427892},      {-0.5, 0.03648997397857652},
                         {-3.7, -0.84507685887041673},    {-9999999.5, 16.11809565095832}, {1e10, 23.025850929890456}};
  for (const auto& c : cases) EXPECT_TRUE(Close(numeric::digamma_numerical(c.x), c.expected, 1e-13)) << "x = " << c.x;
}

// For positive x the sign is (-1)^(n+1), so order 1 is positive and orders 2, 10 and 100 are
// negative. The last row multiplies 100!, about 9.3e157, by a sum near 2.9e-172, so the factors
// are extreme although the result is only about -2.7e-14.
TEST(NumericReference, Polygamma) {
  const Case2 cases[] = {{1, 0.5, 4.934802200544679},     {1, 3.2, 0.36632119073140079},
                         {2, 1.7, -0.60408908410345896},  {3, 0.25, 1538.7821440091884},
                         {1, -2.5, 9.5392466449891238},   {5, 10.0, 0.00030594516211726819},
                         {10, 2.0, -1793.311606628713},   {1, 1000.0, 0.0010005001666666333},
                         {2, -0.3, 67.639081199883151},   {100, 50.0, -2.7391048021902828e-14}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Close(numeric::polygamma_numerical(c.n, c.x), c.expected, 1e-13)) << "n = " << c.n << ", x = " << c.x;
  }
}

// The points lie on both sides of the pole at s = 1 and also below zero. At s = 40 the result
// differs from 1 by only about 9e-13, so that row mostly checks that the leading term is right.
TEST(NumericReference, Zeta) {
  const Case1 cases[] = {{0.5, -1.4603545088095868},   {0.25, -0.81327840526189166}, {1.2, 5.5915824411777511},
                         {1.5, 2.6123753486854882},    {1.6, 2.2857656656801297},    {2.5, 1.3414872572509171},
                         {3, 1.2020569031595942},      {7.5, 1.0058267275365229},    {40, 1.0000000000009095},
                         {-0.5, -0.20788622497735457}, {-2.5, 0.008516928777850331}, {-7.5, 0.0032690395726002199}};
  for (const auto& c : cases) EXPECT_TRUE(Close(numeric::zeta_numerical(c.x), c.expected, 1e-13)) << "s = " << c.x;
  // Next to the pole the cancellation costs digits.
  EXPECT_TRUE(Close(numeric::zeta_numerical(0.999), -999.42285715578873, 1e-10));
  // Near the pole zeta(s) is about 1/(s - 1) + 0.5772, here 10000.5772. Rounding 1.0001 to a
  // double already shifts s - 1 by up to about 1e-12 of itself, so the 1e-13 bound used above
  // could not be asked for.
  EXPECT_TRUE(Close(numeric::zeta_numerical(1.0001), 10000.577222946438, 1e-10));
}

// The bound is absolute, unlike the relative one in Close, and is far looser because the kernel is
// an approximation. The row at -0.7 checks that the function is odd.
TEST(NumericReference, ErfApproximationToItsOwnAccuracy) {
  const Case1 cases[] = {{0.1, 0.1124629160182849}, {0.5, 0.52049987781304652}, {1, 0.84270079294971489},
                         {2, 0.99532226501895271},  {3, 0.99997790950300136},  {-0.7, -0.67780119383741844}};
  for (const auto& c : cases) EXPECT_NEAR(numeric::erf_float(c.x), c.expected, 2e-7) << "x = " << c.x;
}

// The relative bound matters for J_20(3), about 1.2e-15: an absolute bound of 1e-13 would accept
// zero. Two rows check the symmetries: J_-3(4) is -J_3(4), while J_2(-7.5) equals J_2(7.5).
TEST(NumericReference, BesselFirstKind) {
  // Orders above |x| included: an upward recurrence would lose every digit there.
  const Case2 cases[] = {{0, 1.0, 0.76519768655796661},   {1, 2.5, 0.49709410246427405},
                         {0, 10.0, -0.24593576445134835}, {5, 1.0, 0.00024975773021123444},
                         {20, 3.0, 1.2275946737992987e-15}, {-3, 4.0, -0.43017147387562193},
                         {2, -7.5, -0.23027341052579026}, {50, 100.0, -0.038698339728525384},
                         {1, 30.0, -0.11875106261662294}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Close(numeric::bessel_j_float(c.n, c.x), c.expected, 1e-13)) << "n = " << c.n << ", x = " << c.x;
  }
}

// Y grows in magnitude once the order passes the argument, as Y_20(3) near -1.3e13 shows, the
// reverse of J. The arguments are all positive because Y is real only there. For the negative
// order, Y_-3(4) is -Y_3(4).
TEST(NumericReference, BesselSecondKind) {
  const Case2 cases[] = {{0, 1.0, 0.088256964215676956}, {1, 2.5, 0.14591813796678579},
                         {0, 10.0, 0.055671167283599395}, {5, 1.0, -260.40586662581222},
                         {20, 3.0, -13113540041757.447}, {-3, 4.0, 0.182022115953485},
                         {1, 30.0, 0.084425570661747232}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Close(numeric::bessel_y_float(c.n, c.x), c.expected, 1e-13)) << "n = " << c.n << ", x = " << c.x;
  }
}

// A single argument, 0.7, lies in the domain of all the evaluators listed, so one table can drive
// them through a common function pointer type.
TEST(NumericReference, EvaluatorsOfAFloat) {
  using F = Expression (*)(const Expression&);
  const struct {
    const char* name;
    F f;
    double expected;
  } cases[] = {
      {"exp", evaluators::exp, 2.0137527074704766},     {"ln", evaluators::ln, -0.35667494393873239},
      {"log10", evaluators::log10, -0.15490195998574316}, {"sqrt", evaluators::sqrt, 0.83666002653407556},
      {"sinh", evaluators::sinh, 0.7585837018395335},   {"cosh", evaluators::cosh, 1.255169005630943},
      {"tanh", evaluators::tanh, 0.6043677771171635},   {"arctan", evaluators::arctan, 0.61072596438920856},
      {"sin", evaluators::sin, 0.64421768723769102},    {"cos", evaluators::cos, 0.76484218728448838},
      {"tan", evaluators::tan, 0.84228838046307941},    {"gamma", evaluators::gamma, 1.2980553326475577},
      {"digamma", evaluators::digamma, -1.2200235536979347}, {"zeta", evaluators::zeta, -2.7783884455536962},
  };
  for (const auto& c : cases) {
    const Expression value = c.f(Expression::floating(0.7));
    // This must hold before float_value is read, so a result left as a symbolic call ends the test
    // with the evaluator's name.
    ASSERT_TRUE(value.is_float()) << c.name;
    EXPECT_TRUE(Close(value.float_value(), c.expected, 1e-13)) << c.name;
  }
}

}  // namespace
}  // namespace quorvane
