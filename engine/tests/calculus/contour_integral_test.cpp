// Contour integrals around all singular points against the trapezoidal rule
// on a large circle, and the integrands whose singular points are not shown
// complete, which stay unevaluated.
#include <complex>
#include <numbers>
#include <random>
#include <string>

#include "calculus/residues/residues.hpp"
#include "calculus/residues/singular_points.hpp"
#include "shared/complex_value.hpp"
#include "support.hpp"

namespace calculus_test {
namespace {

using C = std::complex<double>;

// ∮ e dz on |z| = radius, by the trapezoidal rule, which converges
// geometrically for an integrand analytic near the circle.
C numeric_contour_integral(const Expression& e, double radius = 8.0) {
  constexpr int kPoints = 1024;
  C sum(0, 0);
  for (int j = 0; j < kPoints; ++j) {
    const C w = std::polar(radius, 2 * std::numbers::pi * j / kPoints);
    auto f = test_support::complex_value(e, {{"z", w}});
    if (!f) return C(NAN, NAN);
    sum += *f * w * C(0, 1);
  }
  return sum * (2 * std::numbers::pi / kPoints);
}

C value_of(const Expression& e) { return test_support::complex_value(e, {}).value_or(C(NAN, NAN)); }

bool near(C got, C expected) { return std::abs(got - expected) < 1e-8 * (1 + std::abs(expected)); }

TEST(ContourIntegral, ValuesAroundAllSingularPoints) {
  // Poles of rational functions, essential singularities of exp and sin of
  // a pole, sums whose terms are singular at different points, and one
  // whose residue at 1 is read at infinity.
  for (const char* text : {"z/(z^2 + 1)", "1/z + 1/(z - 1)", "exp(1/z)", "exp(1/(z - 1))/z", "sin(1/z)/z^2",
                           "z*exp(2/(z + 1)) + 3/(2*z - 1)", "exp(z)/(z*(z - 2)^2)", "sin(z)/z", "1/(z^4 - 1)",
                           "exp(1/z) + exp(1/(z - 1))", "z^6/(z^7 + z + 1)", "exp(1/z)/(z^3 - 2)"}) {
    const Expression e = parse(text);
    const Expression r = contour_integral(e, z_var);
    EXPECT_TRUE(near(value_of(r), numeric_contour_integral(e))) << text << ": " << r.fmt_debug();
  }
  EXPECT_EXPR(contour_integral(parse("z/(z^2 + 1)"), z_var), canon("2*pi*i"));
  EXPECT_EXPR(contour_integral(parse("exp(1/(z - 1))/z"), z_var), canon("2*pi*i"));
  EXPECT_EXPR(contour_integral(parse("1/(z - a)"), z_var), canon("2*pi*i"));
  // No singular point: Integer 0.
  for (const char* text : {"z^2 + 1", "exp(z)*sin(z)", "a*z"}) EXPECT_EXPR(contour_integral(parse(text), z_var), num(0));
}

TEST(ContourIntegral, UndecidedSingularSetsStayUnevaluated) {
  // Branch points and cuts, zeros of a denominator that are infinitely many
  // or not found, functions whose singular points are not all listed.
  for (const char* text : {"sqrt(z)", "ln(z)/z", "z^(1/3)/z^2", "exp(1/z)*sqrt(z + 1)", "1/sin(z)", "1/(exp(z) - 1)",
                           "tan(z)", "cot(2*z)", "exp(sqrt(z))", "1/(z + 1/z)", "abs(z)/z", "conj(z)"}) {
    const Expression e = parse(text);
    EXPECT_EXPR(contour_integral(e, z_var), Expression::function("contour_integral", {e, z})) << text;
  }
  const Expression unknown = Expression::function("erf", {z});
  EXPECT_EXPR(contour_integral(unknown, z_var), Expression::function("contour_integral", {unknown, z}));
  // A tree sharing its subtrees, of 2^40 nodes unshared, is not walked.
  Expression shared = parse("exp(1/z)");
  for (int k = 0; k < 40; ++k) shared = Expression::raw_mul({shared, Expression::raw_add({shared, z})});
  EXPECT_TRUE(contour_integral(shared, z_var).is_function("contour_integral"));
  // A double root is one point, listed once however often it is met; roots
  // found only as floats are not listed, though known to be finitely many.
  auto once = singular_points(parse("1/(z^2 - 2*z + 1) + 1/(z - 1)"), z_var);
  ASSERT_TRUE(once);
  EXPECT_EQ(once->points.size(), 1u);
  auto unlisted = singular_points(parse("1/(z^3 - 2)"), z_var);
  ASSERT_TRUE(unlisted);
  EXPECT_FALSE(unlisted->all_listed);
}

TEST(ContourIntegral, RandomRationalAndEssentialTerms) {
  // Sums of a rational function over factors with exact roots and terms
  // c·z^j·exp(b/(z − a)) or c·sin(b/(z − a))/(z − a)^k.
  const char* factors[] = {"(z^2 + 1)", "(z - 2)", "(2*z + 1)", "(z^2 - 2*z + 5)", "z"};
  std::mt19937 rng(20261217);
  std::uniform_int_distribution<int> coefficient(-3, 3), small(0, 2), pick(0, 4), point(-2, 2);
  int evaluated = 0, total = 0;
  for (int trial = 0; trial < 40; ++trial) {
    std::string text = "(" + std::to_string(coefficient(rng)) + " + " + std::to_string(coefficient(rng)) + "*z + " +
                       std::to_string(coefficient(rng)) + "*z^2)/(" + factors[pick(rng)] + "^" +
                       std::to_string(1 + small(rng)) + "*" + factors[pick(rng)] + ")";
    for (int k = small(rng); k > 0; --k) {
      const std::string shift = "(z - " + std::to_string(point(rng)) + ")";
      const std::string c = std::to_string(coefficient(rng)), b = std::to_string(1 + small(rng));
      text += small(rng) == 0 ? " + " + c + "*sin(" + b + "/" + shift + ")/" + shift + "^" + std::to_string(small(rng))
                              : " + " + c + "*z^" + std::to_string(small(rng)) + "*exp(" + b + "/" + shift + ")";
    }
    const Expression e = parse(text);
    const Expression r = contour_integral(e, z_var);
    ++total;
    if (r.is_function("contour_integral")) continue;
    ++evaluated;
    EXPECT_TRUE(near(value_of(r), numeric_contour_integral(e))) << text << ": " << r.fmt_debug();
  }
  EXPECT_GT(evaluated, total * 9 / 10) << evaluated << " of " << total;
}

}  // namespace
}  // namespace calculus_test
