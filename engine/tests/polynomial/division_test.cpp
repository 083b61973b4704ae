/*
 * Tests polynomial division with remainder through dense coefficient vectors, a dispatcher over
 * expressions, a variant that reports errors, and a symbolic division that allows other symbols in
 * the coefficients. Where a quotient is expected, the checks compare it with a known result or
 * rebuild the dividend as q·b + r. The entry points treat hard cases differently: some hand back a
 * zero quotient with the whole dividend as remainder, others return an error. The tests pin down
 * which does which, along with the limits on overflow, work and step count.
 */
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
  // Coefficients are stored from the constant term up, so these are x^2 - 1 and x - 1, with
  // quotient x + 1.
  auto qr = div_rem(IntPoly{{-1, 0, 1}}, IntPoly{{-1, 1}}).value();
  EXPECT_EQ(qr.first.coeffs, (std::vector<std::int64_t>{1, 1}));
  EXPECT_TRUE(qr.second.is_zero());
  // Dividing x^2 + 1 by 2x + 1 would need a leading coefficient of 1/2. The division stops there
  // and returns what it has: quotient 0 and the dividend as remainder, whose degree is then not
  // below the divisor's.
  auto stop = div_rem(IntPoly{{1, 0, 1}}, IntPoly{{1, 2}}).value();
  EXPECT_TRUE(stop.first.is_zero());
  EXPECT_EQ(stop.second.coeffs, (std::vector<std::int64_t>{1, 0, 1}));
  EXPECT_FALSE(div_rem(IntPoly{{1}}, IntPoly{}).ok());
  // -2^63 / -1 has no 64-bit value: an overflow, never a wrap.
  auto overflow = div_rem(IntPoly{{0, std::numeric_limits<std::int64_t>::min()}}, IntPoly{{0, -1}});
  ASSERT_FALSE(overflow.ok());
  EXPECT_EQ(overflow.error().fmt_debug(), "NumericOverflow { operation: \"polynomial division\" }");
}

using Rationals = std::vector<mpq_class>;

Rationals times(const Rationals& a, const Rationals& b) {
  // The result has one coefficient fewer than both inputs together. Two empty inputs would wrap
  // this unsigned size; the divisor passed here has at least two coefficients.
  Rationals out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
  return out;
}

Expression written(const Rationals& p) {
  // Starting with a 0 term gives an empty coefficient list, used for a zero remainder, a sum to
  // build.
  std::vector<Expression> terms{num(0)};
  for (std::size_t k = 0; k < p.size(); ++k)
    terms.push_back(Expression::mul({Expression::number(Number::rational(p[k])),
                                     Expression::pow(Expression::symbol(x), num(static_cast<std::int64_t>(k)))}));
  return Expression::add(std::move(terms));
}

// a = q·b + r with deg r < deg b built here with mpq arithmetic, numerators
// and denominators of up to 200 bits: the dense rational division and every
// dispatch entry give exactly (q, r), the only such pair.
TEST(DenseDivision, RandomRationalsGiveTheQuotientAndRemainderBuilt) {
  gmp_randclass random(gmp_randinit_mt);
  // A fixed seed, so that a failing round can be run again.
  random.seed(2071);
  const auto coefficient = [&] {
    // Adding 1 keeps the denominator from being zero. GMP expects fractions in lowest terms for
    // arithmetic and comparison, hence the canonicalize call that follows.
    mpq_class c(mpz_class(random.get_z_bits(1 + mpz_class(random.get_z_range(200)).get_ui())), mpz_class(1 + random.get_z_bits(200)));
    c.canonicalize();
    return mpz_class(random.get_z_range(2)) == 0 ? c : mpq_class(-c);
  };
  // Redraws the leading coefficient until it is nonzero, so the degree is exactly size - 1. The
  // test relies on this for deg r < deg b.
  const auto poly = [&](std::size_t size) {
    Rationals p(size);
    for (auto& c : p) c = coefficient();
    while (!p.empty() && sgn(p.back()) == 0) p.back() = coefficient();
    return p;
  };
  for (int round = 0; round < 12; ++round) {
    const Rationals b = poly(2 + round % 3), q0 = poly(1 + round % 4);
    // Every third round divides exactly; in the others the remainder has the highest degree still
    // allowed, one below the divisor's.
    const Rationals r0 = round % 3 == 0 ? Rationals{} : poly(b.size() - 1);
    Rationals a = times(q0, b);
    // The product has at least as many coefficients as b and r0 has one fewer than b, so the index
    // stays in range and the leading coefficient of a is untouched.
    for (std::size_t k = 0; k < r0.size(); ++k) a[k] += r0[k];
    const auto qr = div_rem(BigRationalPoly{a}, BigRationalPoly{b}).value();
    EXPECT_EQ(qr.first.coeffs, q0) << "round " << round;
    Rationals r = r0;
    while (!r.empty() && sgn(r.back()) == 0) r.pop_back();
    EXPECT_EQ(qr.second.coeffs, r) << "round " << round;
    const auto [q, rest] = dispatch::polynomial_div(written(a), written(b), x).value();
    EXPECT_TRUE(same(q, written(q0)) && same(rest, written(r0))) << "round " << round << ": " << q.fmt_debug();
  }
}

// Each difference of rationals reduces by a gcd, so it is charged to the
// division's work like a product: a long division with coefficients of
// thousands of bits in numerator and denominator is refused.
TEST(DenseDivision, RationalWorkIsChargedToTheBound) {
  std::string a, b;
  for (int k = 0; k <= 145; ++k) {
    // Adding k makes the coefficients different fractions. If they were all equal, the leading
    // quotient would be 1, the differences would cancel to zero and the numbers would never grow.
    const std::string c = "(3^5000 + " + std::to_string(k) + ")/(7^2000 + " + std::to_string(k) + ")*x^" + std::to_string(k);
    a += (k ? " + " : "") + c;
    // The divisor takes the first 33 terms, giving degree 32 against 145. That leaves up to 114
    // quotient steps, each touching 33 coefficients.
    if (k <= 32) b += (k ? " + " : "") + c;
  }
  EXPECT_EQ(dispatch::polynomial_div(P(a), P(b), x).error().fmt_debug(),
            MathError::numeric_overflow("polynomial division").fmt_debug());
}

TEST(DispatchDivision, PairsByCoefficientKind) {
  // The second and third rows show how the coefficients decide the method: with integers only, 1/2
  // stops the division, while one fraction in the divisor makes it exact: (2x + 1/2)(x/2 - 1/8) =
  // x^2 - 1/16, leaving 17/16. Rows with y as a coefficient get quotient 0 and the dividend back.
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
  // Here 0 / 0 succeeds with two undefined expressions, whereas the reporting variant tested next
  // returns DivisionByZero.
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
  // Neither y nor z contains x, so both have degree 0. One step takes quotient 1 and leaves y - z,
  // which satisfies 1·z + (y - z) = y though the remainder's degree is no lower than the
  // divisor's.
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
  // The quotient contains a fraction in y that can be written in several ways, so the check
  // rebuilds the dividend and compares values at points instead of matching one form.
  EXPECT_TRUE(same_at_points(Expression::add(Expression::mul(shared.first, P("x*y + 2*x")), shared.second),
                             P("x^2*y + 2*x^2 + x")));
  EXPECT_EQ(poly_div(P("1"), P("x"), x).value().first, num(0));
  // rfind with position 0 tests whether the text starts with this prefix; the expression printed
  // after it is left open.
  EXPECT_EQ(poly_div(P("sin(x)"), P("x"), x).error().fmt_debug().rfind("NotPolynomial { expression: ", 0), 0u);
  EXPECT_EQ(poly_div(P("x^2"), num(0), x).error().fmt_debug(), "DivisionByZero");
  // With both faults present, the non-polynomial dividend is reported ahead of the zero divisor.
  EXPECT_EQ(poly_div(P("sin(x)"), num(0), x).error().fmt_debug().rfind("NotPolynomial", 0), 0u);
  // Leading coefficients that expansion alone cannot cancel still cancel.
  for (auto [a, b] : {std::pair{"x^2", "(y + 1)*x + 1"}, {"x^3 + y*x", "y*x^2 + 2*x^2 + 1"}}) {
    auto qr = poly_div(P(a), P(b), x);
    ASSERT_TRUE(qr.ok()) << a << " / " << b;
    EXPECT_TRUE(same_at_points(Expression::add(Expression::mul(qr.value().first, P(b)), qr.value().second), P(a)));
    // A remainder without a degree counts as -1, which lies below the degree of any divisor,
    // constants included.
    EXPECT_LT(degree(expand(qr.value().second), x).value_or(-1), degree(P(b), x).value());
  }
}

TEST(SymbolicDivision, HugeDegreesStopAtTheStepBound) {
  // Each step lowers the degree by one, so finishing would take about a billion steps. The limit
  // must end it with an error, not a partial quotient.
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
    // Only x occurs here, so expanding q·b + r is enough to get back to a. The degree check after
    // it is needed too, since q = 0 and r = a would also pass this one.
    EXPECT_TRUE(same(expand(Expression::add(Expression::mul(q, b), r)), a)) << a.fmt_debug() << " / " << b.fmt_debug();
    EXPECT_LT(degree(expand(r), x).value_or(-1), degree(b, x).value());
  }
}

}  // namespace
