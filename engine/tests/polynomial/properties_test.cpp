/*
 * Checks how expressions are classified, their degrees, leading coefficients, contents and
 * primitive parts, the size of the degree cache, and the text of polynomial errors. Results are
 * compared with == where the exact form matters and with same where a differently arranged but
 * equal expression is acceptable. Several properties have two families of functions that answer
 * differently on the same kind of input, and the tests pin both. The random tests use fixed seeds,
 * so a failing round can be repeated, and they rest on one identity: content times primitive part
 * gives back the input.
 */
#include <gtest/gtest.h>
#include <thread>

#include "core/zero_one.hpp"
#include "polynomials/classification.hpp"
#include "polynomials/degree_cache.hpp"
#include "polynomials/polynomial_error.hpp"
#include "polynomials/properties.hpp"
#include "support.hpp"

using namespace polynomial_test;

namespace {

using namespace quorvane::expression_classes;

TEST(Classification, ClassesAndTheirEquality) {
  EXPECT_EQ(classify(num(7)), ExpressionClass(IntegerConstant{}));
  EXPECT_EQ(classify(Expression::rational(1, 2)), ExpressionClass(RationalConstant{}));
  // IntegerConstant is also the class of a float with a fractional part, so it does not imply a
  // whole value.
  EXPECT_EQ(classify(Expression::floating(2.5)), ExpressionClass(IntegerConstant{}));
  EXPECT_EQ(classify(P("3*x^2 + 1")), ExpressionClass(Univariate{x, 2}));
  // The number is the sum of the highest exponents of each variable, not the total degree: x·y +
  // y^3 has 1 for x and 3 for y, giving 4, where the total degree is 3.
  EXPECT_EQ(classify(P("x*y + y^3")), ExpressionClass(Multivariate{{x, y}, 4}));
  EXPECT_EQ(classify(P("x*y + x^2")), ExpressionClass(Multivariate{{x, y}, 3}));
  EXPECT_EQ(classify(P("sin(x) + 1")), ExpressionClass(Transcendental{}));
  EXPECT_EQ(classify(P("x^(-1)")), ExpressionClass(NonPolynomial{}));
  EXPECT_EQ(classify(Expression::function("sqrt", {P("x")})), ExpressionClass(NonPolynomial{}));
  EXPECT_FALSE(ExpressionClass(Univariate{x, 2}) == ExpressionClass(Univariate{y, 2}));
  // The variable list is compared in order, so the same set listed differently is another class.
  EXPECT_FALSE(ExpressionClass(Multivariate{{x, y}, 3}) == ExpressionClass(Multivariate{{y, x}, 3}));

  // The two predicates differ on a fractional exponent: x^(1/2) is no polynomial for the first but
  // passes the second, which still refuses x inside an exponent.
  EXPECT_FALSE(is_polynomial_impl(P("x^(1/2)")));
  EXPECT_TRUE(is_polynomial_in_impl(P("x^(1/2)"), x));
  EXPECT_FALSE(is_polynomial_in_impl(P("2^x"), x));
  // The search does not enter the argument of the unknown function f, though it does enter an
  // exponent, and function names are matched with their case.
  EXPECT_FALSE(contains_transcendental(Expression::function("f", {P("sin(x)")})));
  EXPECT_TRUE(contains_transcendental(P("2^(exp(x))")));
  EXPECT_FALSE(contains_transcendental(Expression::function("Sin", {P("x")})));
  for (auto [text, expected] : {std::pair{"2*x^2 + 3", true}, {"0.5*x", false}, {"x + y", false}, {"5", false}})
    EXPECT_EQ(is_intpoly_compatible(P(text)), expected) << text;
}

TEST(Degree, BothFamilies) {
  EXPECT_EQ(compute_degree_impl(P("x^2*y"), x), 2);
  EXPECT_EQ(compute_degree_impl(P("x^2*y"), Symbol("z")), 0);
  EXPECT_EQ(compute_degree_impl(P("sin(x)"), x), std::nullopt);
  // Negative exponents give a negative degree here instead of no degree.
  EXPECT_EQ(compute_degree_impl(Expression::raw_pow(P("x"), num(-2)), x), -2);
  EXPECT_EQ(compute_degree_impl(Expression::raw_pow(P("x + 1"), num(3)), x), 3);
  EXPECT_EQ(compute_degree_impl(P("pi*x"), x), std::nullopt);
  // Degree arithmetic past 64 bits is no degree, not a wrapped number.
  const Expression huge = Expression::raw_pow(Expression::raw_pow(P("x"), num(INT64_MAX)), num(4));
  // The inner degree is 2^63 − 1; times 4 it would wrap to −4 in 64 bits.
  EXPECT_EQ(compute_degree_impl(huge, x), std::nullopt);
  EXPECT_EQ(total_degree(P("x^2*y + y^3")), 3);
  EXPECT_EQ(total_degree(num(7)), 0);
  // polynomial_degree gives no degree once a second symbol appears, while compute_degree_impl
  // treats the other symbol as a coefficient and finds 2 for x^2·y.
  EXPECT_EQ(polynomial_degree(P("x + y"), x), std::nullopt);
  EXPECT_EQ(polynomial_degree(P("x^3 + x"), x), 3);
}

TEST(LeadingCoefficient, BothFamilies) {
  EXPECT_EQ(compute_leading_coefficient_impl(P("3*x^2 + 2*x"), x), num(3));
  EXPECT_EQ(compute_leading_coefficient_impl(P("y*x^2 + 1"), x), P("y"));
  EXPECT_TRUE(same(compute_leading_coefficient_impl(Expression::raw_mul({P("x^2"), P("2 + y")}), x), P("2 + y")));
  // Two inputs free of x with different answers: sin(y) yields 1, while y is its own leading
  // coefficient.
  EXPECT_EQ(compute_leading_coefficient_impl(P("sin(y)"), x), num(1));
  EXPECT_EQ(compute_leading_coefficient_impl(P("y"), x), P("y"));
  // The coefficient of the highest power, other symbols included.
  EXPECT_TRUE(same(polynomial_leading_coefficient(P("3*y*x^2"), x), P("3*y")));
  // Both x^2 terms contribute, so their coefficients y and 2 are added; taking the first match
  // would lose one.
  EXPECT_TRUE(same(polynomial_leading_coefficient(P("y*x^2 + 2*x^2 + x"), x), P("y + 2")));
}

TEST(Content, IntegerAndExpressionContents) {
  EXPECT_EQ(content(P("6*x^2 + 4*x + 2")), num(2));
  EXPECT_EQ(content(P("6*x + y")), num(1));
  EXPECT_EQ(content(num(0)), num(0));
  // The content is a magnitude, and 2^63 needs a big integer because it is one past the 64-bit
  // maximum.
  EXPECT_EQ(content(num(INT64_MIN)), Expression::big_integer(mpz_class("9223372036854775808")));
  EXPECT_TRUE(same(primitive_part(P("6*x^2 + 4*x + 2")), P("3*x^2 + 2*x + 1")));
  EXPECT_EQ(primitive_part(num(5)), num(1));
  EXPECT_EQ(primitive_part(P("x + 1")), P("x + 1"));
  EXPECT_EQ(polynomial_content(P("4*x + 6")), num(2));
  EXPECT_TRUE(same(polynomial_primitive_part(P("4*x + 6")), P("2*x + 3")));
  // The discriminant stays an unevaluated function call on the polynomial and the variable.
  EXPECT_EQ(polynomial_discriminant(P("x^2"), x), Expression::function("discriminant", {P("x^2"), P("x")}));
}

// content · primitive part is the input, for random integer polynomials.
TEST(Content, RandomContentTimesPrimitivePart) {
  std::mt19937_64 rng(5);
  for (int round = 0; round < 30; ++round) {
    IntPoly p = random_poly(rng, rng() % 8, 50);
    const std::int64_t scale = 1 + static_cast<std::int64_t>(rng() % 12);
    // A common scale gives the content something to find; unscaled random coefficients would often
    // have gcd 1.
    for (auto& c : p.coeffs) c *= scale;
    const Expression e = p.to_expression(x);
    EXPECT_TRUE(same(Expression::mul(content(e), primitive_part(e)), e)) << e.fmt_debug();
  }
}

// Whole coefficients of any size and kind (Integer, big integer, Rational
// with denominator 1, an unsimplified product of numbers): the content is
// GMP's gcd of the coefficients, and content times primitive part gives
// the input back.
TEST(Content, WholeCoefficientsOfAnySizeAgreeWithGmp) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(2065);
  for (int round = 0; round < 40; ++round) {
    const mpz_class common = random.get_z_bits(1 + mpz_class(random.get_z_range(120)).get_ui());
    std::vector<Expression> terms;
    // Zero is the neutral start for a gcd: the first step gives |c|, and the result stays
    // nonnegative in the odd rounds, where u is negated.
    mpz_class expected = 0;
    for (std::int64_t k = 0; k < 1 + round % 4; ++k) {
      mpz_class u = random.get_z_bits(1 + mpz_class(random.get_z_range(80)).get_ui());
      if (round % 2) u = -u;
      const mpz_class v = 1 + mpz_class(random.get_z_range(1000)), c = common * u * v;
      mpz_gcd(expected.get_mpz_t(), expected.get_mpz_t(), c.get_mpz_t());
      // Each term gets its own exponent, k + 1, so no two terms are like terms whose coefficients
      // would have to be added before taking the gcd.
      const Expression power = Expression::raw_pow(Expression::symbol(x), num(k + 1));
      switch (k % 3) {
        case 0: terms.push_back(Expression::raw_mul({Expression::big_integer(c), power})); break;
        case 1: terms.push_back(Expression::raw_mul({Expression::number(Number::rational(mpq_class(c))), power})); break;
        // The coefficient is split into two numeric factors, common·u and v, so the reader has to
        // multiply them to see c.
        default: terms.push_back(Expression::raw_mul({Expression::big_integer(common * u), num(v.get_si()), power}));
      }
    }
    const Expression e = Expression::raw_add(std::move(terms));
    EXPECT_EQ(content(e), Expression::big_integer(expected)) << e.fmt_debug();
    EXPECT_TRUE(same(Expression::mul(content(e), primitive_part(e)), e)) << e.fmt_debug();
  }
}

// A term's coefficient is a factor of the term: a number inside a power's
// base is none, so these sums have the content 1 and are their own
// primitive part.
TEST(Content, NumbersInsidePowersAreNoCoefficients) {
  // Only factors standing in front count. In 6·x·(3·y)^z + 9·x the coefficients are 6 and 9,
  // giving 3, and the 3 in the base stays where it is; in (2·x)^(1/2) + 2 the first coefficient is
  // 1, not 2.
  const struct {
    const char* e;
    std::int64_t content;
    const char* primitive;
  } cases[] = {
      {"(2*x)^(1/2) + 2", 1, "(2*x)^(1/2) + 2"},
      {"(6*x)^y + 6", 1, "(6*x)^y + 6"},
      {"(4*x)^(-1) + 2", 1, "(4*x)^(-1) + 2"},
      {"6*(2*x)^(1/2) + 4", 2, "3*(2*x)^(1/2) + 2"},
      {"6*x*(3*y)^z + 9*x", 3, "2*x*(3*y)^z + 3*x"},
  };
  for (const auto& c : cases) {
    const Expression e = P(c.e);
    EXPECT_EQ(content(e), num(c.content)) << c.e;
    EXPECT_TRUE(same(primitive_part(e), P(c.primitive))) << c.e << ": " << primitive_part(e).fmt_debug();
  }
}

// content · primitive part is the input and the primitive part has the
// content 1, over random sums whose terms mix numbers, powers of x,
// another symbol and powers of products with numbers in their bases.
TEST(Content, RandomSumsWithPowersOfProducts) {
  std::mt19937_64 rng(2071);
  // Gives a value from 0 to n − 1; n must be positive, since it is the divisor.
  auto pick = [&](std::int64_t n) { return static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(n)); };
  const Expression exponents[] = {Expression::rational(1, 2), P("y"), num(-1), Expression::rational(-3, 2), P("y + 1")};
  for (int round = 0; round < 200; ++round) {
    const std::int64_t scale = 1 + pick(12);
    std::vector<Expression> terms;
    // The bound is drawn again before each pass, so the length is not fixed up front. The first
    // pass always runs, because 1 + pick(4) is at least 1, and t = 4 always stops, so a sum gets
    // one to four terms.
    for (std::int64_t t = 0; t < 1 + pick(4); ++t) {
      const Expression c = num(scale * (pick(2) ? 1 : -1) * (1 + pick(9)));
      const Expression base = Expression::mul({num(2 + pick(7)), pick(2) ? P("x") : P("x*y")});
      const Expression power = Expression::pow(base, exponents[pick(5)]);
      switch (pick(4)) {
        case 0: terms.push_back(c); break;
        case 1: terms.push_back(Expression::mul({c, Expression::pow(P("x"), num(1 + pick(3)))})); break;
        // This term is pushed without c, so the sum need not share the factor scale.
        case 2: terms.push_back(power); break;
        default: terms.push_back(Expression::mul({c, power, pick(2) ? P("y") : num(1)}));
      }
    }
    const Expression e = Expression::add(std::move(terms));
    const Expression pp = primitive_part(e);
    EXPECT_TRUE(same(Expression::mul(content(e), pp), e)) << e.fmt_debug();
    // The random terms can cancel to 0, whose content is 0, so the check for content 1 applies to
    // nonzero sums.
    if (!is_zero(e)) {
      EXPECT_EQ(content(pp), num(1)) << e.fmt_debug();
    }
  }
}

// The exact counts need a cache that starts empty, so the body runs in a fresh thread, away from
// entries left by other tests. The join is required: destroying a joinable thread terminates the
// program.
TEST(DegreeCache, EvictsTheOldestQuarter) {
  std::thread([] {
    // 1024 different exponents make 1024 separate entries, which fills the cache without evicting.
    for (std::int64_t k = 1; k <= 1024; ++k) EXPECT_EQ(degree(Expression::raw_pow(P("x"), num(k)), x), k);
    EXPECT_EQ(polynomial_cache_size(), 1024u);
    // A hit refreshes the stamp of the first entry, so it survives.
    EXPECT_EQ(degree(Expression::raw_pow(P("x"), num(1)), x), 1);
    EXPECT_EQ(degree(Expression::raw_pow(P("x"), num(1025)), x), 1025);
    // One more entry drops a quarter first: 1024 − 256 + 1 = 769.
    EXPECT_EQ(polynomial_cache_size(), 769u);
    EXPECT_EQ(degree(P("sin(x)"), x), std::nullopt);
    // An expression without a degree adds no entry, so the size is unchanged.
    EXPECT_EQ(polynomial_cache_size(), 769u);
  }).join();
}

TEST(PolynomialErrorText, DisplayAndDebug) {
  using namespace quorvane::polynomial_errors;
  // Display keeps the reason as given, with its quotes and line break, while debug escapes them
  // and names the fields. The display of VariableNotFound still embeds the debug form of the
  // symbol.
  struct Case {
    PolynomialError error;
    const char* display;
    const char* debug;
  } cases[] = {
      {DivisionByZero{}, "division by zero polynomial", "DivisionByZero"},
      {GcdComputationFailed{"say \"hi\"\n"}, "GCD computation failed: say \"hi\"\n",
       "GcdComputationFailed { reason: \"say \\\"hi\\\"\\n\" }"},
      {MaxIterationsExceeded{"gcd", 10}, "gcd exceeded maximum iterations (10)",
       "MaxIterationsExceeded { operation: \"gcd\", limit: 10 }"},
      {VariableNotFound{y}, "variable Symbol { name: \"y\", symbol_type: Scalar } not found in polynomial",
       "VariableNotFound { var: Symbol { name: \"y\", symbol_type: Scalar } }"},
      {WrongVariableCount{1, 2, "gcd"}, "gcd requires 1 variable(s), got 2",
       "WrongVariableCount { expected: 1, got: 2, operation: \"gcd\" }"},
      {NumericOverflow{"gcd"}, "numeric overflow during gcd", "NumericOverflow { operation: \"gcd\" }"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.fmt_display(), c.display);
    EXPECT_EQ(c.error.fmt_debug(), c.debug);
  }
  // Built through the factory, which takes the expression itself; the message shows it as x,
  // followed by the reason in parentheses.
  const PolynomialError not_poly = PolynomialError::not_polynomial(P("x"), "why");
  EXPECT_EQ(not_poly.fmt_display(), "not a polynomial: x (why)");
}

}  // namespace
