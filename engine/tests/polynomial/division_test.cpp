#include <gtest/gtest.h>

#include "polynomials/polynomial_division.hpp"
#include "polynomials/degree_cache.hpp"
#include "polynomials/dispatch.hpp"
#include "polynomials/poly_division.hpp"
#include "polynomials/symbolic_division.hpp"
#include "simplify/expand/expand.hpp"
#include "support.hpp"

using namespace polynomial_test;

namespace {

TEST(DenseDivision, IntegerStepsStopAtTheFirstInexactCoefficient) {
  auto qr = div_rem(IntPoly{{-1, 0, 1}}, IntPoly{{-1, 1}}).value();
  EXPECT_EQ(qr.first.coeffs, (std::vector<std::int64_t>{1, 1}));
  EXPECT_TRUE(qr.second.is_zero());
  auto stop = div_rem(IntPoly{{1, 0, 1}}, IntPoly{{1, 2}}).value();
  EXPECT_TRUE(stop.first.is_zero());
  EXPECT_EQ(stop.second.coeffs, (std::vector<std::int64_t>{1, 0, 1}));
  EXPECT_FALSE(div_rem(IntPoly{{1}}, IntPoly{}).ok());
  // -2^63 / -1 has no 64-bit value: an overflow, never a wrap.
  auto overflow = div_rem(IntPoly{{0, std::numeric_limits<std::int64_t>::min()}}, IntPoly{{0, -1}});
  ASSERT_FALSE(overflow.ok());
  EXPECT_EQ(overflow.error().fmt_debug(), "NumericOverflow { operation: \"polynomial division\" }");
}

TEST(DispatchDivision, PairsByCoefficientKind) {
  struct Case {
    const char* a;
    const char* b;
    const char* q;
    const char* r;
  } cases[] = {
      {"x^2 - 1", "x - 1", "x + 1", "0"},
      {"x^2 + 1", "2*x + 1", "0", "x^2 + 1"},
      {"x^2 + 1", "2*x + 1/2", "x/2 - 1/8", "17/16"},
      {"x^2 + 1", "x^2 + 1", "1", "0"},
      {"0", "x", "0", "0"},
      {"x^2 + 1", "y", "0", "x^2 + 1"},
      {"y*x^2 + 1", "x + 1", "0", "y*x^2 + 1"},
  };
  for (const auto& c : cases) {
    auto [q, r] = dispatch::polynomial_div(P(c.a), P(c.b), x).value();
    EXPECT_TRUE(same(q, P(c.q)) && same(r, P(c.r))) << c.a << " / " << c.b << " gave " << q.fmt_debug() << " , "
                                                    << r.fmt_debug();
  }
  auto [q0, r0] = dispatch::polynomial_div(num(0), num(0), x).value();
  EXPECT_EQ(q0, Expression::undefined());
  EXPECT_EQ(r0, Expression::undefined());
}

TEST(ReportedDivision, FastPathSymbolicStepAndErrors) {
  namespace pd = polynomial_division;
  auto fast = pd::polynomial_div(P("x^2 - 1"), P("x - 1"), x).value();
  EXPECT_TRUE(same(fast.first, P("x + 1")) && same(fast.second, num(0)));
  auto numeric = pd::polynomial_div(P("6*x^2 + 4"), num(2), x).value();
  EXPECT_TRUE(same(numeric.first, P("3*x^2 + 2")));
  auto step = pd::polynomial_div(P("y"), P("z"), x).value();
  EXPECT_EQ(step.first, num(1));
  EXPECT_TRUE(same(step.second, P("y - z")));
  EXPECT_EQ(pd::polynomial_div(P("x^3 + y"), P("x + y"), x).error().fmt_debug(),
            "NotImplemented { feature: \"complex symbolic polynomial division (degree 3 ÷ degree 1)\" }");
  EXPECT_EQ(pd::polynomial_div(num(0), num(0), x).error().fmt_debug(), "DivisionByZero");
  EXPECT_EQ(pd::polynomial_rem(P("x"), num(0), x).error().fmt_debug(), "DivisionByZero");
}

TEST(SymbolicDivision, FinishesEveryDivisionItStarts) {
  auto qr = poly_div(P("x^2 - y^2"), P("x - y"), x).value();
  EXPECT_TRUE(same(qr.first, P("x + y")));
  EXPECT_EQ(qr.second, num(0));
  auto shared = poly_div(P("x^2*y + 2*x^2 + x"), P("x*y + 2*x"), x).value();
  EXPECT_TRUE(same_at_points(Expression::add(Expression::mul(shared.first, P("x*y + 2*x")), shared.second),
                             P("x^2*y + 2*x^2 + x")));
  EXPECT_EQ(poly_div(P("1"), P("x"), x).value().first, num(0));
  EXPECT_EQ(poly_div(P("sin(x)"), P("x"), x).error().fmt_debug().rfind("NotPolynomial { expression: ", 0), 0u);
  EXPECT_EQ(poly_div(P("x^2"), num(0), x).error().fmt_debug(), "DivisionByZero");
  EXPECT_EQ(poly_div(P("sin(x)"), num(0), x).error().fmt_debug().rfind("NotPolynomial", 0), 0u);
  // Leading coefficients that expansion alone cannot cancel still cancel.
  for (auto [a, b] : {std::pair{"x^2", "(y + 1)*x + 1"}, {"x^3 + y*x", "y*x^2 + 2*x^2 + 1"}}) {
    auto qr = poly_div(P(a), P(b), x);
    ASSERT_TRUE(qr.ok()) << a << " / " << b;
    EXPECT_TRUE(same_at_points(Expression::add(Expression::mul(qr.value().first, P(b)), qr.value().second), P(a)));
    EXPECT_LT(degree(expand(qr.value().second), x).value_or(-1), degree(P(b), x).value());
  }
}

TEST(SymbolicDivision, HugeDegreesStopAtTheStepBound) {
  auto qr = poly_div(P("x^1000000000 + 1"), P("x + 1"), x);
  ASSERT_FALSE(qr.ok());
  EXPECT_EQ(qr.error().fmt_debug(), "MaxIterationsExceeded { operation: \"polynomial division\", limit: 1000 }");
}

// q·b + r = a with deg r < deg b, for random integer polynomials.
TEST(SymbolicDivision, RandomQuotientTimesDivisorPlusRemainder) {
  std::mt19937_64 rng(3);
  for (int round = 0; round < 12; ++round) {
    const Expression a = random_poly(rng, 2 + rng() % 5, 20).to_expression(x);
    const Expression b = random_poly(rng, 1 + rng() % 3, 20).to_expression(x);
    auto qr = poly_div(a, b, x);
    ASSERT_TRUE(qr.ok()) << a.fmt_debug();
    const auto& [q, r] = qr.value();
    EXPECT_TRUE(same(expand(Expression::add(Expression::mul(q, b), r)), a)) << a.fmt_debug() << " / " << b.fmt_debug();
    EXPECT_LT(degree(expand(r), x).value_or(-1), degree(b, x).value());
  }
}

}  // namespace
