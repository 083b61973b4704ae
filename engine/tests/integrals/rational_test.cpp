// Rational-function integration: the factorizations and partial-fraction
// terms that matter, the faults of the simple readings, and a
// differentiate-back property over generated rational functions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "antiderivative_check.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/rational/factorization.hpp"
#include "calculus/integrals/rational/linear.hpp"
#include "calculus/integrals/rational/quadratic.hpp"
#include "calculus/integrals/rational/rational.hpp"
#include "calculus/integrals/rational/substitute_variable.hpp"
#include "calculus/integrals/strategy.hpp"

namespace {

using namespace calculus_test;
namespace dense = integrals::dense;

// Two expressions with the same values at a few points (atan and arctan
// alike).
::testing::AssertionResult same_values(const Expression& a, const Expression& b) {
  for (double at : {0.31, 0.77, 1.43, 2.61}) {
    auto va = value_at(a, at), vb = value_at(b, at);
    if (!va || !vb || std::abs(*va - *vb) > 1e-12 * std::max(1.0, std::abs(*va)))
      return ::testing::AssertionFailure() << a.fmt_debug() << " != " << b.fmt_debug() << " at " << at;
  }
  return ::testing::AssertionSuccess();
}

// The factorization as text: "r^m" for a linear factor, "[b,c]^m" for a
// quadratic.
std::string factors_text(std::string_view denominator) {
  auto factors = rational::factor_simple_denominator(parse(denominator), x_var);
  if (!factors) return "absent";
  std::string out;
  for (const Factor& f : *factors) {
    if (!out.empty()) out += " ";
    if (const auto* l = std::get_if<Factor::Linear>(&f.value)) {
      out += l->root.simplify().fmt_debug() + "^" + std::to_string(l->multiplicity);
    } else {
      const auto& q = std::get<Factor::Quadratic>(f.value);
      out += "[" + q.b.fmt_debug() + "," + q.c.fmt_debug() + "]^" + std::to_string(q.multiplicity);
    }
  }
  return out;
}

TEST(RationalIntegration, Factorizations) {
  const auto num = [](std::string_view t) { return canon(t).fmt_debug(); };
  const struct {
    const char* denominator;
    std::string want;
  } cases[] = {
      {"x", num("0") + "^1"},
      {"x^2 - 3*x + 2", num("2") + "^1 " + num("1") + "^1"},
      {"x^2 + 2*x + 1", num("-1") + "^2"},
      {"x^2 + 1", "[" + num("0") + "," + num("1") + "]^1"},
      {"x^2 - 2", "[" + num("0") + "," + num("-2") + "]^1"},
      {"2*(1 + x)", num("-1") + "^1"},
      {"x^3", num("0") + "^3"},
      {"2*x + 1", num("-1/2") + "^1"},
      {"4*x^2 + 4", "[" + num("0") + "," + num("1") + "]^1"},
      {"x^3 - 1", num("1") + "^1 [" + num("1") + "," + num("1") + "]^1"},
      {"(x + 1)^3", num("-1") + "^3"},
      // Symbolic coefficients: a + b x has the root -a/b.
      {"a + b*x", canon("-a/b").fmt_debug() + "^1"},
      // A factor in x without a factorization makes the whole one absent.
      {"x*(x^3 + 2)^2", "absent"},
      {"x^4 + 1", "absent"},
      {"y", "absent"},
  };
  for (const auto& c : cases) EXPECT_EQ(factors_text(c.denominator), c.want) << c.denominator;
}

TEST(RationalIntegration, QuadraticReadingAndSplits) {
  auto q = helpers::try_extract_quadratic(parse("x^2 + 3*x + 2"), x_var);
  ASSERT_TRUE(q);
  EXPECT_EXPR(q->first, num(3));
  EXPECT_EXPR(q->second, num(2));
  EXPECT_FALSE(helpers::try_extract_quadratic(parse("2*x^2 + 1"), x_var));
  EXPECT_FALSE(helpers::try_extract_quadratic(parse("x"), x_var));

  auto [n, d] = rational::extract_numerator_denominator(parse("x*(x + 1)^(-2)"));
  EXPECT_EXPR(n, x);
  EXPECT_EXPR(d, canon("(x + 1)^2"));
  auto [one, b2] = rational::extract_numerator_denominator(parse("y^(-2)"));
  EXPECT_EXPR(one, num(1));
  EXPECT_EXPR(b2, canon("y^2"));
  EXPECT_EXPR(rational::extract_numerator_denominator(parse("x + 1")).second, num(1));

  EXPECT_TRUE(rational::is_rational_function(parse("1/x + 1/(x + 1)"), x_var));
  EXPECT_FALSE(rational::is_rational_function(parse("sin(x)/x"), x_var));
  EXPECT_FALSE(rational::is_rational_function(parse("x^(1/2)"), x_var));
  EXPECT_EXPR(rational::integrate_polynomial(parse("x^(-1)"), x_var), parse("ln(abs(x))"));
}

TEST(RationalIntegration, ResultsAndRefusals) {
  const auto integrate = [](std::string_view t) { return rational::integrate_rational(parse(t), x_var); };
  // The polynomial part survives a power of a sum in the numerator.
  EXPECT_TRUE(same_values(*integrate("(x + 1)^3/(x*(x + 2))"), parse("x^2/2 + x + ln(abs(x))/2 + ln(abs(x + 2))/2")));
  EXPECT_TRUE(same_values(*integrate("1/(x + 1)^2"), parse("-1/(x + 1)")));
  EXPECT_TRUE(same_values(*integrate("1/(x^2 - 3*x + 2)"), parse("ln(abs(x - 2)) - ln(abs(x - 1))")));
  EXPECT_TRUE(same_values(*integrate("1/(x*(x^2 + 1)^2)"), parse("ln(abs(x)) - ln(x^2 + 1)/2 + 1/(2*(x^2 + 1))")));
  EXPECT_TRUE(same_values(*integrate("(x^2 + 1)/x"), parse("x^2/2 + ln(abs(x))")));
  // No result: constant over x or a power of a symbol, a sum of fractions,
  // an unfactorable part, coefficients outside the rationals.
  for (const char* t : {"1/x", "3/x^2", "y/x", "1/x + 1/(x + 1)", "1/(x*(x^3 + 2)^2)", "1/(x^4 + 1)",
                        "1/(x^2 + pi)", "1/((x + y)*(x^2 + y))", "x^2"})
    EXPECT_FALSE(integrate(t)) << t;
  // Coefficients outside the rationals over linear factors.
  for (const char* t : {"1/(x + y)", "x/((x - a)*(x - b))", "(x^2 + 1)/(2*x + a)^2", "1/(a + b*x)",
                        "(x^2 + y)/((x - 1)*(x + y))", "(x^4 + y)/((x - 1)*(a*x + y))", "1/((x - a)^2*(x + 1))",
                        "(x^3 + a*x)/((x - a)*(x + 2))", "(a*x^2 + 1)/((x + y)^2*(x - 1))", "x^5/((x - a)*(b*x + 1))"}) {
    auto r = integrate(t);
    ASSERT_TRUE(r) << t;
    const VariableMap values{{"y", flt(2.3)}, {"a", flt(-3.1)}, {"b", flt(1.7)}};
    EXPECT_TRUE(differentiates_back(substitute(parse(t), values), substitute(*r, values))) << t;
  }
  // Beyond the degree bound.
  EXPECT_FALSE(integrate("1/(x^65 + x)"));
}

TEST(RationalIntegration, PartialFractionTerms) {
  const Expression one = num(1);
  EXPECT_EXPR(*linear::integrate_linear_factor(one, parse("1 + x"), num(-1), 1, x_var), canon("ln(abs(1 + x))"));
  EXPECT_EXPR(*linear::integrate_linear_factor(parse("1 + x"), parse("x^2"), num(0), 2, x_var),
              canon("ln(abs(x)) - 1/x"));
  EXPECT_EXPR(*linear::integrate_linear_factor(one, parse("x"), num(0), 0, x_var), num(0));
  // The cover-up divides the expanded denominator exactly.
  EXPECT_EXPR(*linear::compute_heaviside_coefficient(one, parse("x^2 - 3*x + 2"), num(2), 1, 1, x_var), num(1));
  EXPECT_EXPR(*linear::compute_heaviside_coefficient(one, parse("x^2 - 3*x + 2"), num(1), 1, 1, x_var), num(-1));
  // Symbolic roots take the derivative route.
  EXPECT_EXPR(*linear::compute_heaviside_coefficient(one, parse("(x - a)*(x - b)"), parse("a"), 1, 1, x_var),
              canon("1/(a - b)"));
  for (auto [m, k] : {std::pair{2, 3}, {2, 0}, {30, 1}})
    EXPECT_FALSE(linear::compute_heaviside_coefficient(one, parse("x^30"), num(0), m, k, x_var)) << m << " " << k;
  // A pole beyond the factor.
  EXPECT_FALSE(linear::compute_heaviside_coefficient(one, parse("x^3"), num(0), 2, 2, x_var));

  EXPECT_TRUE(same_values(*quadratic::integrate_simple_quadratic(num(0), num(1), x_var), parse("atan(x)")));
  EXPECT_TRUE(same_values(*quadratic::integrate_simple_quadratic(num(2), num(5), x_var), parse("atan((x + 1)/2)/2")));
  EXPECT_FALSE(quadratic::integrate_simple_quadratic(num(0), num(-2), x_var));
  EXPECT_FALSE(quadratic::integrate_simple_quadratic(num(0), parse("-1/8"), x_var));
  EXPECT_TRUE(quadratic::integrate_simple_quadratic(num(0), parse("a"), x_var));
  EXPECT_TRUE(same_values(*quadratic::integrate_repeated_quadratic(one, num(0), num(1), 2, x_var),
                          parse("x/(2*(x^2 + 1)) + atan(x)/2")));
  EXPECT_FALSE(quadratic::integrate_repeated_quadratic(one, num(0), num(1), 3, x_var));
  EXPECT_FALSE(quadratic::integrate_repeated_quadratic(parse("x^2"), num(0), num(1), 2, x_var));

  const struct {
    const char* text;
    const char* b;
    const char* c;
  } linear_cases[] = {{"3*x + 2", "3", "2"}, {"x", "1", "0"}, {"5", "0", "5"}, {"y*x + z", "y", "z"}};
  for (const auto& c : linear_cases) {
    auto bc = quadratic::extract_linear_coefficients(parse(c.text), x_var);
    ASSERT_TRUE(bc) << c.text;
    EXPECT_EXPR(bc->first, canon(c.b));
    EXPECT_EXPR(bc->second, canon(c.c));
  }
  for (const char* t : {"x^2", "y", "x*sin(x)"}) EXPECT_FALSE(quadratic::extract_linear_coefficients(parse(t), x_var)) << t;

  // Only the variable symbol is replaced.
  const Expression matrix_x = Expression::symbol(Symbol::matrix("x"));
  const Expression e = integrals::sum({x, matrix_x});
  EXPECT_EXPR(helpers::substitute_variable(e, x_var, num(2)), integrals::sum({num(2), matrix_x}));
}

// Generated rational functions: products of (x - r)^m and irreducible
// quadratics times a number over numerators of lower and higher degree,
// written factored and (with at most one quadratic) expanded.
TEST(RationalIntegration, DifferentiateBackProperty) {
  std::mt19937 rng(22);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const std::vector<double> points = {-2.37, -0.61, 0.43, 1.79, 2.93};
  int total = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<Expression> factors{Expression::integer(pick(1, 5) * (pick(0, 1) ? 1 : -1))};
    dense::QPoly expanded = dense::constant(mpq_class(factors[0].integer_value()));
    int quadratics = 0;
    for (int j = pick(1, 3); j > 0; --j) {
      const int m = pick(1, 3);
      dense::QPoly f;
      if (pick(0, 2) == 0) {
        // An irreducible quadratic: x^2 + b x + c with b^2 - 4c < 0, or x^2 - 2 or x^2 - 3.
        const int b = pick(-3, 3);
        f = pick(0, 3) == 0 ? dense::monic_quadratic(0, -pick(2, 3)) : dense::monic_quadratic(b, b * b / 4 + pick(1, 4));
        ++quadratics;
        factors.push_back(integrals::power(integrals::poly_expression(f, x_var), num(std::min(m, 2))));
        expanded = dense::mul(expanded, dense::power(f, std::min(m, 2)));
        continue;
      }
      // A rational root away from the sample points.
      const mpq_class r(pick(-9, 9), pick(1, 3));
      f = dense::linear(r);
      factors.push_back(integrals::power(integrals::poly_expression(f, x_var), num(m)));
      expanded = dense::mul(expanded, dense::power(f, m));
    }
    dense::QPoly numerator;
    for (int k = pick(0, static_cast<int>(dense::degree(expanded)) + 2); k >= 0; --k) numerator.push_back(pick(-4, 4));
    dense::trim(numerator);
    if (numerator.empty()) numerator = {mpq_class(1)};
    const Expression n = integrals::poly_expression(numerator, x_var);
    const Expression factored = integrals::product({n, integrals::power(integrals::product(factors), num(-1))});
    std::vector<Expression> forms{factored};
    if (quadratics <= 1)
      forms.push_back(integrals::product({n, integrals::power(integrals::poly_expression(expanded, x_var), num(-1))}));
    for (const Expression& f : forms) {
      ++total;
      const Expression r = integrate_with_strategy(f, x_var, 0);
      ASSERT_FALSE(integrals::contains_calculus(r)) << f.fmt_debug() << " = " << r.fmt_debug();
      // The factored form is the well-conditioned one to evaluate.
      EXPECT_TRUE(differentiates_back(factored, r, points)) << f.fmt_debug();
    }
  }
  std::printf("integrated %d generated rational functions\n", total);
}

}  // namespace
