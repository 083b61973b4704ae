/*
 * Checks Taylor polynomials, power series coefficients, the Laurent form, and exact factorials and
 * binomials. Polynomials are compared by float values at sample points through value_at, so the
 * layout of their terms does not matter, while coefficients and counting numbers must match as
 * expressions. Fixed expansions come first, then single results, then random polynomials that must
 * reproduce themselves.
 */
#include "calculus/series/series.hpp"

#include <random>
#include <string>

#include "calculus/factorial.hpp"
#include "support.hpp"

namespace calculus_test {
namespace {

TEST(Series, KnownAndGeneralExpansions) {
  struct Case {
    const char* f;
    const char* at;
    std::uint32_t order;
    const char* expected;
  };
  const Case cases[] = {
      {"exp(x)", "0", 3, "1 + x + x^2/2 + x^3/6"},
      {"sin(x)", "0", 4, "x - x^3/6"},
      {"sin(x)", "0", 0, "0"},
      {"cos(x)", "0", 0, "1"},
      {"ln(x)", "1", 3, "(x-1) - (x-1)^2/2 + (x-1)^3/3"},
      {"x^2 + 3", "0", 1, "3"},
      {"exp(x)*sin(x)", "0", 3, "x + x^2 + x^3/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Expression series = taylor_series(parse(c.f), x_var, parse(c.at), c.order);
    // Both sides are polynomials, so a point outside the domain of the function still works: at
    // -0.7 the ln row takes powers of -1.7 and no logarithm.
    for (double at : {0.3, -0.7}) EXPECT_NEAR(*value_at(series, at), *value_at(parse(c.expected), at), 1e-12);
  }
  // The lookup of known series declines exp away from 0, and ln about a float 1.0, which does not
  // count as the exact centre 1.
  EXPECT_FALSE(SeriesMethods::known_series("exp", x_var, num(1), 2).has_value());
  EXPECT_FALSE(SeriesMethods::known_series("ln", x_var, flt(1.0), 2).has_value());
  EXPECT_FALSE(SeriesMethods::known_series("tan", x_var, num(0), 2).has_value());
  // exp about 1 comes from derivatives: e·(1 + (x − 1) + (x − 1)²/2).
  Expression about_one = taylor_series(parse("exp(x)"), x_var, num(1), 2);
  EXPECT_NEAR(*value_at(about_one, 1.5), std::exp(1.0) * (1 + 0.5 + 0.125), 1e-12);
}

TEST(Series, CoefficientsLaurentAndFactorials) {
  auto c = power_series_coefficients(parse("x^3"), x_var, num(0), 5);
  ASSERT_EQ(c.size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_EXPR(c[k], num(k == 3 ? 1 : 0));
  Expression f = parse("1/x");
  EXPECT_EXPR(laurent_series(f, x_var, num(0), 2),
              Expression::function("laurent_series", {f, x, num(0), num(2)}));
  EXPECT_EXPR(SeriesMethods::evaluate_at_point(parse("sin(x)"), x_var, num(0)), Expression::function("sin", {num(0)}));
  EXPECT_EXPR(exact_factorial(20), num(2432902008176640000));
  // 20! still fits a signed 64-bit integer and 21! does not, so the two sides of that boundary are
  // checked with different number kinds.
  EXPECT_EXPR(exact_factorial(21), Expression::big_integer(mpz_class("51090942171709440000")));
  EXPECT_EXPR(exact_binomial(5, 2), num(10));
  EXPECT_EXPR(exact_binomial(2, 5), num(0));
  EXPECT_EXPR(exact_binomial(30, 15), num(155117520));
  // Order 25 needs 25! in the coefficients.
  auto exp_coefficients = power_series_coefficients(parse("exp(x)"), x_var, num(0), 25);
  EXPECT_EXPR(exp_coefficients[25], Expression::pow(exact_factorial(25), num(-1)));
}

// The Taylor series of order n of a polynomial of degree ≤ n is itself.
TEST(Series, PolynomialsComeBack) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coefficient(-9, 9), degree(0, 6), point(-3, 3);
  for (int round = 0; round < 40; ++round) {
    std::string text = "0";
    const int n = degree(rng);
    for (int k = 0; k <= n; ++k) text += " + " + std::to_string(coefficient(rng)) + "*x^" + std::to_string(k);
    Expression p = canon(text);
    // n is the highest power written and its coefficient may be drawn as 0, so the order bounds
    // the degree and no term is cut off, whichever centre is drawn.
    Expression series = taylor_series(p, x_var, num(point(rng)), static_cast<std::uint32_t>(n));
    for (double at : {0.5, 2.0, -1.25}) EXPECT_NEAR(*value_at(series, at), *value_at(p, at), 1e-9) << text;
  }
}

}  // namespace
}  // namespace calculus_test
