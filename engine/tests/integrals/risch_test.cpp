// The Risch-style integrator: the quotient splitter, the rational test,
// towers, the outcomes of the transcendental method, the rational part's
// records, and a property over generated rational functions.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "antiderivative_check.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/rational/dense_poly.hpp"
#include "calculus/integrals/rational/factorization.hpp"
#include "calculus/integrals/risch/differential_extension.hpp"
#include "calculus/integrals/risch/helpers.hpp"
#include "calculus/integrals/risch/hermite.hpp"
#include "calculus/integrals/risch/rational.hpp"
#include "calculus/integrals/risch/rde.hpp"
#include "calculus/integrals/risch/risch.hpp"
#include "calculus/integrals/strategy.hpp"

namespace {

using namespace calculus_test;
namespace rr = risch::rational;
namespace dense = integrals::dense;

// Raw products and powers, as the splitter reads them written.
Expression pow_(Expression b, std::int64_t k) { return Expression::raw_pow(std::move(b), num(k)); }

// extract_division hands back the numerator and denominator of a product written as numerator
// times denominator^(-1). The inputs are built raw, so that the reciprocal stands as its own
// factor for the splitter to find.
TEST(Risch, ExtractDivision) {
  const Expression x1 = canon("x + 1");
  auto q = risch::helpers::extract_division(Expression::raw_mul({x, pow_(x1, -1)}));
  ASSERT_TRUE(q);
  EXPECT_EXPR(q->first, x);
  EXPECT_EXPR(q->second, x1);
  // A lone reciprocal is a quotient too, with 1 supplied as its numerator.
  q = risch::helpers::extract_division(pow_(x1, -1));
  ASSERT_TRUE(q);
  EXPECT_EXPR(q->first, num(1));
  // No quotient is read from an exponent other than -1, from a product of three factors, or from a
  // product without a reciprocal.
  for (const Expression& e : {pow_(x1, -2), Expression::raw_mul({num(2), x, pow_(x1, -1)}), parse("x*y")})
    EXPECT_FALSE(risch::helpers::extract_division(e)) << e.fmt_debug();
}

TEST(Risch, RationalTestAndDriver) {
  // The answer depends on how an expression is written: sqrt(x), abs(x) and an unknown f(x) pass,
  // while the same root written x^(1/2) is refused below. A true answer therefore does not promise
  // a quotient of polynomials.
  for (const char* t : {"x^2 + 1", "(x + 1)^(-3)", "sqrt(x)", "abs(x)", "f(x)"})
    EXPECT_TRUE(risch::hermite::is_rational_function(parse(t))) << t;
  for (const char* t : {"sin(x)", "x*exp(x)", "ln(x)", "x^(1/2)"})
    EXPECT_FALSE(risch::hermite::is_rational_function(parse(t))) << t;
  EXPECT_FALSE(risch::hermite::is_rational_function(Expression::matrix({{x}})));

  using risch::try_risch_integration;
  // An empty result means the driver leaves the integrand to others. x^2 + 1 and f(x) pass the
  // rational test above and still come back empty, so passing that test is not enough to get an
  // antiderivative here.
  for (const char* t : {"x^2 + 1", "x/(x + 1)", "f(x)"}) EXPECT_FALSE(try_risch_integration(parse(t), x_var)) << t;
  for (const char* t : {"1/(x + 1)", "exp(x)", "x*exp(x)"}) {
    auto r = try_risch_integration(parse(t), x_var);
    ASSERT_TRUE(r) << t;
    // Differentiating the answer leaves its written form and its constant of integration free to
    // change.
    EXPECT_TRUE(differentiates_back(parse(t), *r)) << t;
  }
}

TEST(Risch, Towers) {
  using risch::differential_extension::build_extension_tower;
  using DE = DifferentialExtension;
  // Each expected tower starts with this base entry, so a size of 2 below means that one extension
  // was added.
  const DE base{DE::Base{}};
  auto tower = [](std::string_view t) { return build_extension_tower(parse(t), x_var); };
  // The record holds the argument and the derivative of the whole exponential, 2*exp(2*x), not the
  // derivative 2 of the argument.
  EXPECT_EQ(tower("exp(2*x)"), (std::vector<DE>{base, DE{DE::Exponential{canon("2*x"), canon("2*exp(2*x)")}}}));
  EXPECT_EQ(tower("ln(x)"), (std::vector<DE>{base, DE{DE::Logarithmic{x, canon("1/x")}}}));
  // The integrand contains no logarithm, yet it gets a logarithmic level over x + 1, the logarithm
  // its antiderivative needs.
  EXPECT_EQ(tower("1/(x + 1)"), (std::vector<DE>{base, DE{DE::Logarithmic{canon("x + 1"), canon("1/(x + 1)")}}}));
  // sin(x) adds no level, and neither does exp(3), whose argument is free of x.
  for (const char* t : {"sin(x)", "exp(3)"}) EXPECT_EQ(tower(t), std::vector<DE>{base}) << t;
  // True derivatives: exp(sin x) has cos(x)·exp(sin x); log is base 10.
  const auto exp_sin = tower("exp(sin(x))");
  ASSERT_EQ(exp_sin.size(), 2u);
  // The stored derivative takes the integrand's place and the exponential that of the
  // antiderivative, so the check compares values and not spelling.
  EXPECT_TRUE(differentiates_back(std::get<DE::Exponential>(exp_sin[1].value).derivative, parse("exp(sin(x))")));
  const auto log = tower("log(x)");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(differentiates_back(std::get<DE::Logarithmic>(log[1].value).derivative, parse("log(x)")));
  EXPECT_EQ(tower("x*exp(x)").size(), 2u);

  using risch::differential_extension::derivative_of;
  EXPECT_EXPR(derivative_of(parse("x^3"), x_var), canon("3*x^2"));
  EXPECT_EXPR(derivative_of(parse("x*y"), x_var), canon("y"));
  // Zero is also the answer for these forms, which do depend on x, so a caller cannot take a zero
  // to mean that the expression is constant.
  for (const char* t : {"x*y*z", "sin(x)", "x^x"}) EXPECT_EXPR(derivative_of(parse(t), x_var), num(0));
}

TEST(Risch, TranscendentalOutcomes) {
  using risch::rde::integrate_transcendental;
  // The enumerators are compared with the index of the variant in RischResult, so they must keep
  // the order of its alternatives.
  enum Kind { Elementary, NonElementary, Unhandled };
  // Factor count and order are part of each case, hence the raw products. x*exp(x) is elementary
  // in either order, while 2*x*exp(x) as three factors is unhandled. NonElementary claims that no
  // elementary antiderivative exists; Unhandled claims nothing, as x/(x^2 + 1) shows, whose
  // integral is ln(x^2 + 1)/2.
  const struct {
    Expression e;
    Kind kind;
  } cases[] = {
      {parse("exp(x)"), Elementary},
      {parse("exp(3*x)"), Elementary},
      {parse("exp(2*x*y)"), Elementary},
      {parse("exp(x*sin(x))"), Unhandled},
      {parse("exp(x^2 + 1)"), Unhandled},
      {parse("exp(3)"), Unhandled},
      {pow_(x, -1), Elementary},
      {pow_(canon("2*x + 3"), -1), Elementary},
      {pow_(canon("x + y"), -1), Elementary},
      {pow_(canon("x^2 + 1"), -1), Unhandled},
      {Expression::raw_mul({parse("cos(x)"), pow_(parse("sin(x)"), -1)}), Elementary},
      {Expression::raw_mul({parse("exp(x)"), pow_(canon("exp(x) + 1"), -1)}), Elementary},
      {Expression::raw_mul({x, pow_(canon("x^2 + 1"), -1)}), Unhandled},
      {Expression::raw_mul({x, parse("exp(x)")}), Elementary},
      {Expression::raw_mul({parse("exp(x)"), x}), Elementary},
      {Expression::raw_mul({num(2), x, parse("exp(x)")}), Unhandled},
      {Expression::raw_mul({parse("exp(x)"), pow_(x, -1)}), NonElementary},
      {Expression::raw_mul({parse("sin(x)"), pow_(x, -1)}), NonElementary},
      {pow_(parse("ln(x)"), -1), NonElementary},
      {pow_(parse("log(x)"), -1), NonElementary},
      {parse("exp(x^2)"), NonElementary},
      {parse("exp(-x^2)"), NonElementary},
      {parse("exp(-2*x^2)"), Unhandled},
      {parse("exp(x^3)"), Unhandled},
      {num(0), Unhandled},
  };
  for (const auto& c : cases) {
    const RischResult r = integrate_transcendental(c.e, x_var);
    ASSERT_EQ(static_cast<int>(r.value.index()), c.kind) << c.e.fmt_debug();
    // Cases containing y are checked for their outcome alone, since no number is put in for y
    // here.
    if (c.kind == Elementary && c.e.count_variable_occurrences(Symbol("y")) == 0) {
      EXPECT_TRUE(differentiates_back(c.e, std::get<RischResult::Elementary>(r.value).antiderivative))
          << c.e.fmt_debug();
    }
  }
  EXPECT_EQ(RischResult{RischResult::NonElementary{}}, RischResult{RischResult::NonElementary{}});
  EXPECT_FALSE(RischResult{RischResult::NonElementary{}} == RischResult{RischResult::Unhandled{}});
}

TEST(Risch, RationalPartRecords) {
  const Symbol t_var("t");
  // The numerator is the derivative of the denominator, so the whole integral is one logarithm
  // with coefficient 1 and nothing remains.
  auto ri = rr::integrate_rational(parse("2*x"), parse("x^2 + 1"), x_var);
  EXPECT_EXPR(ri.polynomial_part, num(0));
  ASSERT_EQ(ri.logarithmic_terms.size(), 1u);
  EXPECT_EXPR(ri.logarithmic_terms[0].first, num(1));
  EXPECT_FALSE(ri.remaining_integrand);
  EXPECT_EXPR(rr::integrate_rational(parse("x^2"), x, x_var).polynomial_part, canon("x^2/2"));
  EXPECT_EXPR(rr::integrate_rational(num(0), x, x_var).polynomial_part, num(0));
  // A zero denominator is reported inside the record, as the Undefined constant in the polynomial
  // part.
  EXPECT_TRUE(rr::integrate_rational(num(1), num(0), x_var).polynomial_part.is_constant(MathConstant::Undefined));
  // The logarithm keeps the denominator as given, 3*x + 6 with coefficient 1. A monic x + 2 would
  // differ only by a constant, but this test would fail.
  ri = rr::integrate_rational(num(3), parse("3*x + 6"), x_var);
  ASSERT_EQ(ri.logarithmic_terms.size(), 1u);
  EXPECT_EXPR(ri.logarithmic_terms[0].first, num(1));
  EXPECT_EXPR(ri.logarithmic_terms[0].second, canon("3*x + 6"));

  // A cubic without rational roots takes its Rothstein–Trager term beside
  // the residue at 1; a square leaves its rational part to integrate.
  ri = rr::integrate_rational(parse("(3*x^2 + 1)*(x - 1) + 2*(x^3 + x + 1)"), parse("(x^3 + x + 1)*(x - 1)"), x_var);
  // The numerator is built so that the quotient is (3*x^2 + 1)/(x^3 + x + 1) + 2/(x - 1). The
  // first numerator is the derivative of its cubic, which gives two logarithms and no rest.
  EXPECT_EQ(ri.logarithmic_terms.size(), 2u);
  EXPECT_FALSE(ri.remaining_integrand);
  ri = rr::integrate_rational(parse("x + 2"), parse("x^2*(x + 1)"), x_var);
  // The logarithms belong to -1/x and 1/(x + 1). The term 2/x^2 has no residue, so it is handed
  // back as the remaining integrand.
  EXPECT_EQ(ri.logarithmic_terms.size(), 2u);
  ASSERT_TRUE(ri.remaining_integrand);
  // (x + 2)/(x^2 (x + 1)) = -1/x + 2/x^2 + 1/(x + 1).
  for (double at : {0.3, 1.7}) EXPECT_NEAR(*value_at(*ri.remaining_integrand, at), 2 / (at * at), 1e-12);
  EXPECT_EXPR(rr::integrate_polynomial(parse("x^(-1)"), x_var), parse("ln(abs(x))"));
  EXPECT_EXPR(rr::integrate_polynomial(parse("3*x^2 + 2*x + 1"), x_var), canon("x^3 + x^2 + x"));
  EXPECT_EXPR(rr::integrate_polynomial(parse("2*y*x"), x_var), canon("y*x^2"));
  // Failure shows as an unevaluated integral and not as an empty result, so callers have to test
  // for it.
  for (const char* t : {"y", "x*sin(x)", "sin(x)"})
    EXPECT_TRUE(integrals::is_unevaluated(rr::integrate_polynomial(parse(t), x_var))) << t;
  EXPECT_EXPR(rr::divide_polynomials(parse("x^2 - 1"), parse("x - 1"), x_var), canon("x + 1"));
  EXPECT_EXPR(rr::divide_polynomials(parse("a"), num(1), x_var), parse("a"));

  // Equality ignores the variable; the order of the terms matters.
  const Expression l1 = parse("x"), l2 = parse("x + 1");
  // a and b hold the same terms in opposite order. Since a equals c, which differs only in its
  // variable, the inequality of a and b must come from the order.
  const RationalIntegral a{num(0), {{num(2), l1}, {num(-1), l2}}, std::nullopt, x_var};
  const RationalIntegral b{num(0), {{num(-1), l2}, {num(2), l1}}, std::nullopt, t_var};
  RationalIntegral c = a.clone();
  c.variable = t_var;
  EXPECT_EQ(a, c);
  EXPECT_FALSE(a == b);
  // The unevaluated rest names the record's variable.
  const RationalIntegral rest{num(0), {}, parse("t^(-3)"), t_var};
  EXPECT_EXPR(rr::assemble_integral(rest),
              Expression::function("integrate", {parse("t^(-3)"), Expression::symbol(t_var)}));
}

// Generated n/d over the rationals, with repeated and irreducible factors:
// the derivative of the assembled integrated part plus the remaining
// integrand is n/d.
TEST(Risch, RationalPartProperty) {
  // The fixed seed repeats the same cases on each run with a given standard library, so a failure
  // can be reproduced.
  std::mt19937 rng(11);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 150; ++round) {
    dense::QPoly d = dense::constant(pick(1, 3));
    for (int j = pick(1, 3); j > 0; --j) {
      // The quadratics x^2 + b*x + c have |b| <= 2 and c >= 3, so b^2 - 4c is at most 4 - 12 = -8
      // and they have no real roots. The linear factors have roots that are whole or half numbers
      // from -6 to 6.
      const dense::QPoly f = pick(0, 2) == 0 ? dense::monic_quadratic(pick(-2, 2), pick(3, 6))
                                             : dense::linear(mpq_class(pick(-6, 6), pick(1, 2)));
      d = dense::mul(d, dense::power(f, pick(1, 2)));
    }
    dense::QPoly n;
    // The numerator may exceed the denominator's degree by one, so polynomial parts of degree 0
    // and 1 occur as well as proper fractions.
    for (int k = pick(0, static_cast<int>(dense::degree(d)) + 1); k >= 0; --k) n.push_back(pick(-5, 5));
    dense::trim(n);
    // Trimming leaves an empty list when every drawn coefficient was zero, and such a round is
    // skipped.
    if (n.empty()) continue;
    const Expression ne = integrals::poly_expression(n, x_var), de = integrals::poly_expression(d, x_var);
    RationalIntegral ri = rr::integrate_rational(ne, de, x_var);
    // The rest is copied out before the reset. Left in the record, it would be assembled as an
    // unevaluated integrate call, which is no part of the integrated result under test.
    const std::optional<Expression> rest = ri.remaining_integrand;
    ri.remaining_integrand.reset();
    const Expression integrated = rr::assemble_integral(ri);
    const Expression f = integrals::product({ne, integrals::power(de, num(-1))});
    // d/dx(integrated) = f - rest.
    const Expression target = rest ? integrals::sum({f, integrals::product({num(-1), *rest})}) : f;
    // None of the sample points is a whole or half number, so no pole of a generated function
    // falls on one.
    EXPECT_TRUE(differentiates_back(target, integrated, {-3.17, -0.71, 0.29, 2.53, 4.41})) << f.fmt_debug();
  }
}

}  // namespace
