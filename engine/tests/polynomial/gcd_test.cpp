#include <gtest/gtest.h>

#include <limits>
#include <numeric>

#include "polynomials/polynomial_gcd.hpp"
#include "core/gcd.hpp"
#include "polynomials/big_poly.hpp"
#include "polynomials/dispatch.hpp"
#include "polynomials/modular_gcd.hpp"
#include "polynomials/poly_division.hpp"
#include "polynomials/primitive_gcd.hpp"
#include "support.hpp"

using namespace polynomial_test;

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

using test_support::big;

TEST(GeneralGcd, PrimitiveAndReadsEitherOperand) {
  struct Case {
    const char* a;
    const char* b;
    const char* gcd;
  } cases[] = {
      {"12", "-18", "6"},
      {"3*x", "9", "1"},
      {"6*x^2 - 6", "4*x - 4", "x - 1"},
      {"6", "2*x + 4", "1"},
      {"x*(x + 1)", "x", "x"},
      {"(x + 1)^2*(x - 3)", "(x + 1)*(x + 5)", "x + 1"},
      {"x^2 - 1/4", "x - 1/2", "2*x - 1"},
      {"-x - 1", "x + 1", "x + 1"},
      {"2*x + 2", "4*x + 4", "x + 1"},
      {"x", "y", "1"},
      {"x*y", "x", "x"},
      {"1/2", "1/3", "1"},
      {"sin(x)", "x", "1"},
      {"sin(x)", "sin(x)", "sin(x)"},
      {"0", "x^2 - 1", "x^2 - 1"},
      {"x^3 + y", "x + y", "1"},
      // Floats are read as the exact rationals they hold.
      {"x^2 - 1.0", "x - 1.0", "x - 1"},
      {"0.5*x^2 - 0.5", "2.0*x + 2.0", "x + 1"},
      {"x^2 - 0.25", "x - 0.5", "2*x - 1"},
      {"x^2*y - 1.5*y", "x*y", "y"},
      {"x^2 + 1.0", "x + 1.0", "1"},
      // Monomials share only the power of x both hold, at any degree.
      {"-3*x^2", "6*x^3", "x^2"},
      {"x^3", "2*x^2 + 4*x", "x"},
      {"6*x^3", "x^5 + x^2", "x^2"},
      {"x^2", "x^2 + 1", "1"},
      {"7", "x^4 + x", "1"},
      {"x^5000", "x^70000 + x^3000", "x^3000"},
      {"x^200000", "2*x^100001", "x^100001"},
  };
  for (const auto& c : cases) {
    const Expression g = quorvane::gcd(P(c.a), P(c.b));
    EXPECT_TRUE(same(g, P(c.gcd))) << c.a << " , " << c.b << " gave " << g.fmt_debug();
  }
  // Big-integer coefficients and the magnitude of -2^63 are exact; the
  // common numeric factor of two polynomials is not part of their gcd.
  EXPECT_EQ(quorvane::gcd(num(kMin), num(0)), big("9223372036854775808"));
  EXPECT_EQ(quorvane::gcd(num(kMin), num(kMin / 2)), big("4611686018427387904"));
  const Expression huge = big("340282366920938463463374607431768211456");  // 2^128
  EXPECT_TRUE(same(quorvane::gcd(Expression::mul({huge, P("x + 1")}), Expression::mul({huge, P("x^2 - 1")})), P("x + 1")));
  // -2^63 reads in 64 bits but the word-size kernel refuses it: the wide
  // kernel settles the gcd.
  const Expression min_times_x_plus_1 = IntPoly{{kMin, kMin}}.to_expression(x);
  EXPECT_TRUE(same(quorvane::gcd(min_times_x_plus_1, P("x^2 - 1")), P("x + 1")));
  EXPECT_TRUE(same(quorvane::gcd(min_times_x_plus_1, P("2*x + 2")), P("x + 1")));
}

// A gcd of numbers is non-negative, also beside zero or itself.
TEST(GeneralGcd, NumbersAreNonNegative) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {{-2, 0}, {0, -2}, {-2, -2}, {-6, 4}};
  for (const auto& [a, b] : cases) EXPECT_EQ(quorvane::gcd(num(a), num(b)), num(2)) << a << " , " << b;
  EXPECT_EQ(quorvane::gcd(Expression::rational(-1, 2), num(0)), Expression::rational(1, 2));
  EXPECT_EQ(polynomial_gcd(num(-2), num(0)).value(), num(2));
}

// Floats read exactly reach the entry points and the exact quotient too.
TEST(GeneralGcd, FloatCoefficientsReadExactly) {
  EXPECT_TRUE(same(polynomial_gcd(P("x^2 - 1.0"), P("x - 1.0")).value(), P("x - 1")));
  EXPECT_TRUE(same(exact_quotient(P("x^2 - 1.0"), P("x - 1")).value(), P("x + 1")));
}

TEST(GeneralGcd, BoundsRefuseRatherThanGuess) {
  // A degree past the dense gcd's bound gives 1 from gcd and names the
  // bound of the general gcd in polynomial_gcd.
  const Expression a = P("x^100001 + x"), b = P("x^2 + x");
  EXPECT_EQ(quorvane::gcd(a, b), num(1));
  auto g = polynomial_gcd(a, b);
  ASSERT_FALSE(g.ok());
  EXPECT_EQ(g.error().fmt_debug(), "GcdComputationFailed { reason: \"degree above 1000\" }");
}

TEST(PolynomialGcd, EntryPointsKeepTheirOwnForms) {
  // polynomial_gcd: short cuts, then the general gcd, primitive.
  EXPECT_EQ(polynomial_gcd(num(12), num(-18)).value(), num(6));
  EXPECT_EQ(polynomial_gcd(num(-4), num(0)).value(), num(4));
  EXPECT_EQ(polynomial_gcd(num(0), num(0)).value(), num(0));
  EXPECT_EQ(polynomial_gcd(num(kMin), num(0)).value(), big("9223372036854775808"));
  EXPECT_TRUE(same(polynomial_gcd(P("6*x^2 + 4*x"), P("9*x")).value(), P("x")));
  EXPECT_EQ(polynomial_gcd(P("6"), P("2*x + 4")).value(), num(1));
  EXPECT_TRUE(same(polynomial_gcd(P("2*x + 2"), P("4*x + 4")).value(), P("x + 1")));
  EXPECT_TRUE(same(polynomial_gcd(P("x^2 - 1"), P("x^2 - 2*x + 1")).value(), P("x - 1")));
  EXPECT_TRUE(same(polynomial_gcd(P("-x - 1"), P("x + 1")).value(), P("x + 1")));

  // univariate_gcd and the dispatching gcd stay primitive.
  EXPECT_TRUE(same(univariate_gcd(P("0"), P("-6*x - 4"), x).value(), P("3*x + 2")));
  EXPECT_TRUE(same(univariate_gcd(P("2*x^2 - 2"), P("4*x - 4"), x).value(), P("x - 1")));
  EXPECT_EQ(univariate_gcd(num(0), num(0), x).error().fmt_debug(), "GcdComputationFailed { reason: \"DivisionByZero\" }");
  EXPECT_TRUE(same(dispatch::polynomial_gcd(P("6*x + 6"), P("4*x + 4"), x).value(), P("x + 1")));
  EXPECT_TRUE(same(dispatch::polynomial_gcd(P("x^2 - 1/4"), P("x - 1/2"), x).value(), P("x - 1/2")));
  EXPECT_EQ(dispatch::polynomial_gcd(P("y*x + y"), P("x + 1"), x).value(), num(1));
  EXPECT_EQ(dispatch::polynomial_gcd(num(0), P("sin(x)"), x).value(), P("sin(x)"));
  EXPECT_EQ(dispatch::polynomial_gcd(num(0), num(0), x).value(), num(0));
  // Products and powers of sums in x alone are multiplied out, within the
  // core gcd's bounds; other forms keep the gcd 1.
  EXPECT_TRUE(same(dispatch::polynomial_gcd(P("7*(x + 1)"), P("3*(x^2 - 1)"), x).value(), P("x + 1")));
  EXPECT_TRUE(same(dispatch::polynomial_gcd(P("(x + 1)^2*(x/2 + 1)"), P("(x + 1)*(x + 2)"), x).value(),
                   P("x^2 + 3*x + 2")));
  EXPECT_EQ(dispatch::polynomial_gcd(P("sin(x)"), P("x*sin(x)"), x).value(), num(1));
  EXPECT_EQ(dispatch::polynomial_gcd(P("(x + 1)^3000"), P("x + 1"), x).error().fmt_debug(),
            "NumericOverflow { operation: \"polynomial gcd\" }");

  // The Euclidean scheme returns a proven gcd or the general one.
  EXPECT_EQ(symbolic_gcd_euclidean(num(-4), num(0), x), num(4));
  EXPECT_TRUE(same(symbolic_gcd_euclidean(P("x^2 - 1"), P("x - 1"), x), P("x - 1")));
  EXPECT_EQ(symbolic_gcd_euclidean(P("x^3 + y"), P("x + y"), x), num(1));
}

TEST(Cofactors, TriplesMultiplyBack) {
  struct Case {
    const char* a;
    const char* b;
    std::array<const char*, 3> triple;
  } cases[] = {
      {"6", "4", {"2", "3", "2"}},
      {"0", "x", {"x", "0", "1"}},
      {"x^2 - 1", "x - 1", {"x - 1", "x + 1", "1"}},
      {"x", "y", {"1", "x", "y"}},
      {"6*x^2 - 6", "4*x - 4", {"x - 1", "6*x + 6", "4"}},
  };
  for (const auto& c : cases) {
    const Expression a = P(c.a), b = P(c.b);
    for (const CofactorTriple& t : {cofactors(a, b), polynomial_cofactors(a, b).value()}) {
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(same(t[i], P(c.triple[i]))) << c.a << " , " << c.b << " [" << i << "]";
    }
  }
  auto m = univariate_gcd_modular(P("sin(x)"), P("sin(x)"), x).value();
  EXPECT_EQ(m[0], P("sin(x)"));
  EXPECT_EQ(m[1], num(1));
  EXPECT_EQ(m[2], num(1));
  auto u = univariate_gcd_modular(P("2*x + 2"), P("4*x + 4"), x).value();
  EXPECT_TRUE(same(u[0], P("x + 1")) && same(u[1], num(2)) && same(u[2], num(4)));
  EXPECT_FALSE(univariate_gcd_modular(num(0), num(0), x).ok());
}

TEST(Lcm, ExactAndDividedByTheGcd) {
  EXPECT_EQ(polynomial_lcm(num(4), num(6)).value(), num(12));
  EXPECT_EQ(polynomial_lcm(num(-4), num(6)).value(), num(12));
  EXPECT_EQ(polynomial_lcm(num(0), num(5)).value(), num(0));
  EXPECT_EQ(polynomial_lcm(num(std::int64_t{1} << 62), num(3)).value(), big("13835058055282163712"));
  // The gcd of 2x and 4 is 1, so their multiple is the product.
  EXPECT_TRUE(same(polynomial_lcm(P("2*x"), num(4)).value(), P("8*x")));
  EXPECT_TRUE(same(polynomial_lcm(P("x^2"), P("x")).value(), P("x^2")));
  EXPECT_TRUE(same(polynomial_lcm(P("x^2 - 1"), P("x^2 + 2*x + 1")).value(), P("(x - 1)*(x + 1)^2")));
}

// gcd(a·c, b·c) is a multiple of c dividing both, with coprime cofactors,
// at high degree; the modular kernel agrees with the remainder sequence.
TEST(GcdRandom, GcdOfProductsIsTheCommonFactor) {
  std::mt19937_64 rng(20261216);
  for (int round = 0; round < 30; ++round) {
    const std::size_t da = 5 + rng() % 45, db = 5 + rng() % 45, dc = 1 + rng() % 50;
    const IntPoly a = random_poly(rng, da, 9), b = random_poly(rng, db, 9), c = random_poly(rng, dc, 9);
    IntPoly ac, bc;
    ASSERT_TRUE(multiply(a, c, ac) && multiply(b, c, bc));
    auto g = poly_gcd(ac, bc);
    ASSERT_TRUE(g.ok());
    const IntPoly& G = g.value();
    EXPECT_GT(G.coeffs.back(), 0);
    // c divides g, g divides both, and the cofactors are coprime.
    auto c_in_g = div_rem(G, c);
    ASSERT_TRUE(c_in_g.ok());
    EXPECT_TRUE(c_in_g.value().second.is_zero()) << "round " << round;
    auto qa = div_rem(ac, G), qb = div_rem(bc, G);
    ASSERT_TRUE(qa.ok() && qb.ok());
    EXPECT_TRUE(qa.value().second.is_zero() && qb.value().second.is_zero());
    EXPECT_EQ(poly_gcd(qa.value().first, qb.value().first).value().coeffs, std::vector<std::int64_t>{1});
    EXPECT_EQ(primitive_gcd(ac, bc)->coeffs, G.coeffs);
  }
}

// s·G·A and s·G·B with B = A·R + 1, so that A and B are coprime by
// construction (a common factor would divide 1): every entry gives G's
// primitive part with a positive leading coefficient, worked out here,
// whatever common numeric factor and sign s the operands carry.
TEST(GcdRandom, WordSizeExpressionsGiveTheGcdKnownByConstruction) {
  std::mt19937_64 rng(2027);
  for (int round = 0; round < 30; ++round) {
    const IntPoly G = random_poly(rng, rng() % 6, 9), A = random_poly(rng, 1 + rng() % 8, 9);
    IntPoly B;
    ASSERT_TRUE(multiply(A, random_poly(rng, rng() % 8, 9), B));
    B.coeffs[0] += 1;
    const IntPoly s{{(round % 2 ? -1 : 1) * static_cast<std::int64_t>(1 + rng() % 1000)}};
    IntPoly sG, a, b;
    ASSERT_TRUE(multiply(s, G, sG) && multiply(sG, A, a) && multiply(sG, B, b));
    std::int64_t content = 0;
    for (std::int64_t c : G.coeffs) content = std::gcd(content, c);
    if (G.coeffs.back() < 0) content = -content;
    std::vector<std::int64_t> expected;
    for (std::int64_t c : G.coeffs) expected.push_back(c / content);
    const Expression ea = a.to_expression(x), eb = b.to_expression(x);
    for (const Expression& g : {quorvane::gcd(ea, eb), polynomial_gcd(ea, eb).value(), univariate_gcd(ea, eb, x).value(),
                                dispatch::polynomial_gcd(ea, eb, x).value()}) {
      auto found = IntPoly::try_from_expression(g, x);
      ASSERT_TRUE(found) << "round " << round << ": " << g.fmt_debug();
      EXPECT_EQ(found->coeffs, expected) << "round " << round << ": " << g.fmt_debug();
    }
  }
}

TEST(ModularGcd, LargeNegativeCoefficientsSettle) {
  // (x - 2^40)(x + 1) and (x - 2^40)(x + 2): the kernel itself settles a
  // negative coefficient past one prime.
  const std::int64_t t = std::int64_t{1} << 40;
  auto g = modular_gcd(IntPoly{{-t, 1 - t, 1}}, IntPoly{{-2 * t, 2 - t, 1}});
  ASSERT_TRUE(g);
  EXPECT_EQ(g->coeffs, (std::vector<std::int64_t>{-t, 1}));
}

TEST(GcdRandom, CoefficientsNearTheLimitAgreeWithTheWideSequence) {
  std::mt19937_64 rng(7);
  const std::int64_t near = std::numeric_limits<std::int64_t>::max() / 2;
  for (int round = 0; round < 40; ++round) {
    IntPoly p = random_poly(rng, 1 + rng() % 5, near), q = random_poly(rng, 1 + rng() % 5, near);
    if (round % 4 == 0) p.coeffs[0] = kMin;  // -2^63 takes the wide path
    if (round % 3 == 0) {
      // A shared small factor under large cofactors.
      IntPoly c{{1, 1}}, pc, qc;
      IntPoly ps = random_poly(rng, 4, std::int64_t{1} << 40), qs = random_poly(rng, 4, std::int64_t{1} << 40);
      ASSERT_TRUE(multiply(ps, c, pc) && multiply(qs, c, qc));
      p = pc;
      q = qc;
    }
    auto g = poly_gcd(p, q);
    ASSERT_TRUE(g.ok()) << "round " << round;
    std::vector<mpz_class> wide_p(p.coeffs.begin(), p.coeffs.end()), wide_q(q.coeffs.begin(), q.coeffs.end());
    auto reference = primitive_gcd(wide_p, wide_q);
    ASSERT_TRUE(reference);
    EXPECT_EQ(std::vector<mpz_class>(g.value().coeffs.begin(), g.value().coeffs.end()), *reference) << "round " << round;
  }
}

// gcd · lcm = ±a·b for integer polynomials as expressions.
TEST(GcdRandom, GcdTimesLcmIsTheProduct) {
  std::mt19937_64 rng(11);
  for (int round = 0; round < 15; ++round) {
    const IntPoly c = random_poly(rng, rng() % 4, 5);
    IntPoly a, b;
    ASSERT_TRUE(multiply(random_poly(rng, 1 + rng() % 4, 7), c, a) && multiply(random_poly(rng, 1 + rng() % 4, 7), c, b));
    const Expression ea = a.to_expression(x), eb = b.to_expression(x);
    const Expression g = polynomial_gcd(ea, eb).value();
    const Expression l = polynomial_lcm(ea, eb).value();
    const Expression lhs = Expression::mul(g, l), rhs = Expression::mul(ea, eb);
    EXPECT_TRUE(same(lhs, rhs) || same(lhs, Expression::neg(rhs))) << ea.fmt_debug() << " , " << eb.fmt_debug();
  }
}

}  // namespace

// Coefficients past 64 bits go through the modular kernel over big
// integers: gcd(a·c, b·c) is c made primitive, for c with up to 300-bit
// coefficients, and the cofactors are coprime.
TEST(GcdRandom, BigCoefficientsThroughTheModularKernel) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(17);
  auto poly = [&](std::size_t degree, unsigned long bits) {
    std::vector<mpz_class> p(degree + 1);
    for (auto& c : p) c = random.get_z_bits(bits) - (mpz_class(1) << (bits - 1));
    while (p.back() == 0) p.back() = random.get_z_bits(bits);
    return p;
  };
  auto times = [](const std::vector<mpz_class>& a, const std::vector<mpz_class>& b) {
    std::vector<mpz_class> out(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
    return out;
  };
  for (auto [degree, bits] : {std::pair{5ul, 80ul}, {30ul, 100ul}, {50ul, 300ul}, {120ul, 600ul}}) {
    const auto a = poly(degree, 20), b = poly(degree + 3, 20), c = poly(degree, bits);
    auto g = modular_gcd(times(a, c), times(b, c));
    ASSERT_TRUE(g) << degree << " " << bits;
    // c over its content, with a positive leading coefficient.
    mpz_class content = 0;
    for (const auto& v : c) content = ::gcd(content, v);
    if (c.back() < 0) content = -content;
    std::vector<mpz_class> expected;
    for (const auto& v : c) expected.push_back(v / content);
    EXPECT_EQ(*g, expected) << degree << " " << bits;
    // The same through the general gcd of expressions.
    if (bits > 300) continue;
    auto expression = [](const std::vector<mpz_class>& p) {
      return big_poly_to_expression(BigRationalCoeffs(p.begin(), p.end()), x);
    };
    auto general = polynomial_gcd(expression(times(a, c)), expression(times(b, c)));
    ASSERT_TRUE(general.ok());
    EXPECT_TRUE(same(general.value(), expression(expected))) << degree << " " << bits;
  }
}

// Coefficients near 2^63 at high degree, through the general gcd of
// expressions: the products pass 64 bits, and the gcd of a·c and b·c is a
// multiple of c that divides both, with coprime cofactors.
TEST(GcdRandom, CoefficientsNear2To63ThroughTheGeneralGcd) {
  std::mt19937_64 rng(63);
  const mpz_class top = (mpz_class(1) << 63) - 1;
  auto poly = [&](std::size_t degree) {
    BigRationalCoeffs p(degree + 1);
    for (auto& c : p) {
      c = top - static_cast<unsigned long>(rng() % 1000000);
      if (rng() % 2) c = -c;
    }
    return p;
  };
  auto times = [](const BigRationalCoeffs& a, const BigRationalCoeffs& b) {
    BigRationalCoeffs out(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
    return out;
  };
  auto read = [](const Expression& e) {
    BigPolyRead r = read_big_poly(e, x);
    EXPECT_EQ(r.status, BigPolyRead::Status::Ok) << e.fmt_debug();
    return r.coeffs;
  };
  for (int round = 0; round < 8; ++round) {
    const BigRationalCoeffs a = poly(10 + rng() % 50), b = poly(10 + rng() % 50), c = poly(1 + rng() % 60);
    const BigRationalCoeffs ac = times(a, c), bc = times(b, c);
    auto g = polynomial_gcd(big_poly_to_expression(ac, x), big_poly_to_expression(bc, x));
    ASSERT_TRUE(g.ok()) << "round " << round;
    const BigRationalCoeffs G = read(g.value());
    EXPECT_TRUE(big_poly_exact_quotient(G, c)) << "round " << round;
    auto qa = big_poly_exact_quotient(ac, G), qb = big_poly_exact_quotient(bc, G);
    ASSERT_TRUE(qa && qb) << "round " << round;
    auto cofactor_gcd = polynomial_gcd(big_poly_to_expression(*qa, x), big_poly_to_expression(*qb, x));
    ASSERT_TRUE(cofactor_gcd.ok());
    EXPECT_TRUE(cofactor_gcd.value().is_number()) << "round " << round;
  }
}

#include "functions/evaluators.hpp"
#include "simplify/factor/lcm.hpp"

namespace {

// A whole number as each kind that can hold it: exact powers and products
// beyond 64 bits come out as Rationals with denominator 1.
std::vector<Expression> whole_forms(const mpz_class& v) {
  std::vector<Expression> out{Expression::number(Number::big_integer(v)), Expression::number(Number::rational(mpq_class(v)))};
  if (v.fits_slong_p()) out.push_back(num(v.get_si()));
  return out;
}

// Every gcd and lcm entry agrees with GMP on whole numbers of up to 512
// bits, whatever kind holds them, and a common variable rides along.
TEST(GcdRandom, WholeNumbersOfAnySizeAgreeWithGmp) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(512);
  for (int round = 0; round < 60; ++round) {
    const mpz_class common = random.get_z_bits(1 + round * 4);
    mpz_class a = common * random.get_z_bits(mpz_class(random.get_z_range(256)).get_ui() + 1);
    mpz_class b = common * random.get_z_bits(mpz_class(random.get_z_range(256)).get_ui() + 1);
    if (round % 3 == 1) a = -a;
    if (round % 5 == 2) b = 0;
    mpz_class g, l;
    mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    mpz_lcm(l.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    const Expression G = Expression::big_integer(g), L = Expression::big_integer(l);
    for (const Expression& ea : whole_forms(a)) {
      for (const Expression& eb : whole_forms(b)) {
        const std::string context = ea.fmt_debug() + " , " + eb.fmt_debug();
        EXPECT_EQ(gcd(ea, eb), G) << context;
        EXPECT_EQ(polynomial_gcd(ea, eb).value(), G) << context;
        EXPECT_EQ(cofactors(ea, eb)[0], G) << context;
        EXPECT_EQ(Expression::function("gcd", {ea, eb}).simplify(), G) << context;
        EXPECT_EQ(lcm(ea, eb), L) << context;
        EXPECT_EQ(polynomial_lcm(ea, eb).value(), L) << context;
        EXPECT_EQ(evaluators::lcm(ea, eb), L) << context;
      }
    }
    if (a != 0 && b != 0) {
      const Expression ax = Expression::mul({whole_forms(a)[1], Expression::symbol(x)});
      const Expression bx = Expression::mul({whole_forms(b)[1], Expression::symbol(x)});
      EXPECT_EQ(gcd(ax, bx), Expression::symbol(x)) << round;
    }
  }
  EXPECT_EQ(gcd(P("2^70"), P("2^65")), P("2^65"));
}

}  // namespace

#include "polynomials/polynomial_division.hpp"
#include "polynomials/properties.hpp"

namespace {

// Users write 2^70 and get a Rational with denominator 1: every entry that
// reads integer polynomials takes it, and -2^63 and 2^63 alike.
TEST(WholeCoefficients, EntryPointsReadThemPast64Bits) {
  EXPECT_TRUE(same(univariate_gcd(P("2^63*x + 2^63"), P("2^61*x^2 - 2^61"), x).value(), P("x + 1")));
  EXPECT_TRUE(same(univariate_gcd(P("2^62*x + 2^62"), P("2^61*x^2 - 2^61"), x).value(), P("x + 1")));
  EXPECT_TRUE(same(univariate_gcd(P("-2^63*x - 2^63"), P("x^2 - 1"), x).value(), P("x + 1")));
  EXPECT_TRUE(same(dispatch::polynomial_gcd(P("2^70*x + 2^70"), P("2^65*x^2 - 2^65"), x).value(), P("x + 1")));
  // Past the coefficient bound (of the primitive parts, the content taken
  // out) the work is refused, and the refusal named.
  EXPECT_TRUE(same(polynomial_gcd(P("2^3000*x + 2^3000"), P("x^2 - 1")).value(), P("x + 1")));
  EXPECT_TRUE(same(univariate_gcd(P("2^3000*x + 2^3000"), P("x^2 - 1"), x).value(), P("x + 1")));
  EXPECT_EQ(polynomial_gcd(P("2^3000*x + 1"), P("x^2 - 1")).error().fmt_debug(),
            "GcdComputationFailed { reason: \"coefficients above 2048 bits\" }");
  EXPECT_EQ(univariate_gcd(P("2^3000*x + 1"), P("x^2 - 1"), x).error().fmt_debug(),
            "GcdComputationFailed { reason: \"NumericOverflow { operation: \\\"polynomial gcd\\\" }\" }");
  EXPECT_TRUE(same(polynomial_gcd(P("2^70*x + 2^70"), P("2^65*x^2 - 2^65")).value(), P("x + 1")));
  const CofactorTriple t = univariate_gcd_modular(P("2^70*x + 2^70"), P("2^65*x^2 - 2^65"), x).value();
  EXPECT_TRUE(same(t[0], P("x + 1")) && same(t[1], P("2^70")) && same(t[2], P("2^65*x - 2^65")));

  EXPECT_EQ(content(P("2^70*x + 2^65")), P("2^65"));
  EXPECT_TRUE(same(primitive_part(P("2^70*x + 2^65")), P("32*x + 1")));
  EXPECT_EQ(content(P("2^70*x + 3")), num(1));

  const auto qr = dispatch::polynomial_div(P("2^70*x^2 - 2^70"), P("x + 1"), x).value();
  EXPECT_TRUE(same(qr.first, P("2^70*x - 2^70")) && same(qr.second, num(0)));
  const auto exact = polynomial_division::polynomial_div(P("2^64*x^2 + 2^64*x"), P("x + 1"), x).value();
  EXPECT_TRUE(same(exact.first, P("2^64*x")) && same(exact.second, num(0)));
}

// Coefficients of 617 digits, just past the gcd's 2048 bits: divisions
// divide whatever the size; the gcds take the content out first, and
// refuse with an error instead of claiming 1 only when a primitive part
// is past the bound.
TEST(WholeCoefficients, PastTheGcdBoundDivideOrRefuse) {
  namespace pd = polynomial_division;
  const std::string b(617, '3'), a(617, '7');
  const Expression dividend = P(b + "*x^2 - " + b), quotient = P(b + "*x - " + b);
  const auto fast = dispatch::polynomial_div(dividend, P("x + 1"), x).value();
  EXPECT_TRUE(same(fast.first, quotient) && same(fast.second, num(0))) << fast.first.fmt_debug();
  const auto exact = pd::polynomial_div(dividend, P("x + 1"), x).value();
  EXPECT_TRUE(same(exact.first, quotient) && same(exact.second, num(0))) << exact.first.fmt_debug();
  EXPECT_EQ(pd::polynomial_rem(P(b + "*x^2 + 1"), P("x + 1"), x).value(), P(b + " + 1"));

  const Expression ea = P(a + "*x + " + a), eb = P(b + "*x^2 - " + b), x1 = P("x + 1");
  EXPECT_TRUE(same(univariate_gcd(ea, eb, x).value(), x1));
  EXPECT_TRUE(same(univariate_gcd_modular(ea, eb, x).value()[0], x1));
  EXPECT_TRUE(same(dispatch::polynomial_gcd(ea, eb, x).value(), x1));
  EXPECT_TRUE(same(dispatch::polynomial_gcd(P(a + "/3*x + " + a + "/3"), eb, x).value(), x1));
  EXPECT_TRUE(same(polynomial_gcd(ea, eb).value(), x1));
  const Expression wide = P(a + "*x + 1");
  EXPECT_FALSE(univariate_gcd(wide, eb, x));
  EXPECT_FALSE(univariate_gcd_modular(wide, eb, x));
  EXPECT_FALSE(dispatch::polynomial_gcd(wide, eb, x));
  EXPECT_FALSE(dispatch::polynomial_gcd(P(a + "/3*x + 1/7"), eb, x));
  EXPECT_FALSE(polynomial_gcd(wide, eb));
  EXPECT_FALSE(polynomial_lcm(wide, eb));

  // A quotient whose coefficients grow by 100000 bits a step passes the
  // division's work bound within a few dozen steps.
  EXPECT_EQ(dispatch::polynomial_div(P("x^1000"), P("x + 2^100000"), x).error().fmt_debug(),
            MathError::numeric_overflow("polynomial division").fmt_debug());
  // Rational coefficients past 64 bits divide exactly too.
  const auto rational = dispatch::polynomial_div(P("x^3"), P("x + 2^70/3"), x).value();
  EXPECT_TRUE(same(rational.first, P("x^2 - 2^70/3*x + 2^140/9")) && same(rational.second, P("-2^210/27")))
      << rational.first.fmt_debug() << " , " << rational.second.fmt_debug();
  EXPECT_TRUE(same(dispatch::polynomial_gcd(P("x^2 - 2^140/9"), P("x - 2^70/3"), x).value(), P("3*x - 2^70")));
}

std::vector<mpz_class> times(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b) {
  std::vector<mpz_class> out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
  return out;
}

BigRationalCoeffs over_q(const std::vector<mpz_class>& p) { return BigRationalCoeffs(p.begin(), p.end()); }

// Σ c_k·x^k as written, each coefficient a big integer or, as exact powers
// past 64 bits come out, a Rational with denominator 1.
Expression written(const std::vector<mpz_class>& p, bool as_rationals) {
  std::vector<Expression> terms;
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (p[k] == 0) continue;
    const Expression c = as_rationals ? Expression::number(Number::rational(mpq_class(p[k]))) : Expression::big_integer(p[k]);
    terms.push_back(k == 0 ? c : Expression::raw_mul({c, Expression::raw_pow(Expression::symbol(x), num(static_cast<std::int64_t>(k)))}));
  }
  return Expression::raw_add(std::move(terms));
}

// The degree of gcd(a, b) by Euclid's algorithm over the rationals, apart
// from the integer kernels under test.
std::int64_t rational_gcd_degree(BigRationalCoeffs a, BigRationalCoeffs b) {
  while (!b.empty()) {
    BigRationalCoeffs r = big_poly_divide(a, b).second;
    a = std::exchange(b, std::move(r));
  }
  return static_cast<std::int64_t>(a.size()) - 1;
}

// s·u·h·f and s·v·h·g with coefficients about 2^63 and past it: every gcd
// entry gives the same primitive G with a positive leading coefficient,
// which h divides, which divides both, and whose cofactors are coprime.
TEST(GcdRandom, PrimitiveGcdPast64BitsAtEveryEntry) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(2063);
  auto coefficient = [&] {
    static const unsigned long bits[] = {8, 62, 63, 64, 90};
    mpz_class c = random.get_z_bits(bits[mpz_class(random.get_z_range(5)).get_ui()]);
    if (random.get_z_range(6) == 0) c = mpz_class(1) << 63;
    if (random.get_z_range(2) == 0) c = -c;
    return c == 0 ? mpz_class(1) : c;
  };
  auto poly = [&](std::size_t degree) {
    std::vector<mpz_class> p(degree + 1);
    for (auto& c : p) c = coefficient();
    return p;
  };
  for (int round = 0; round < 40; ++round) {
    const mpz_class s = coefficient();
    const std::vector<mpz_class> h = poly(1 + round % 3), f = poly(1 + round % 4), g = poly(round % 5);
    const std::vector<mpz_class> a = times(times({s * coefficient()}, h), f), b = times(times({s * coefficient()}, h), g);
    const Expression ea = written(a, round % 2 == 0), eb = written(b, round % 3 == 0);
    const CofactorTriple modular = univariate_gcd_modular(ea, eb, x).value();
    const Expression results[] = {quorvane::gcd(ea, eb), polynomial_gcd(ea, eb).value(), univariate_gcd(ea, eb, x).value(),
                                  dispatch::polynomial_gcd(ea, eb, x).value(), modular[0]};
    std::optional<BigIntPoly> first;
    for (const Expression& result : results) {
      const std::string context = "round " + std::to_string(round) + ": " + result.fmt_debug();
      auto G = BigIntPoly::try_from_expression(result, x);
      ASSERT_TRUE(G && !G->is_zero()) << context;
      if (!first) first = G;
      EXPECT_EQ(G->coeffs, first->coeffs) << context;
      mpz_class content = 0;
      for (const mpz_class& c : G->coeffs) content = ::gcd(content, c);
      EXPECT_EQ(content, 1) << context;
      EXPECT_GT(G->coeffs.back(), 0) << context;
      EXPECT_TRUE(big_poly_exact_quotient(over_q(G->coeffs), over_q(h))) << context;
      auto qa = big_poly_exact_quotient(over_q(a), over_q(G->coeffs));
      auto qb = big_poly_exact_quotient(over_q(b), over_q(G->coeffs));
      ASSERT_TRUE(qa && qb) << context;
      EXPECT_EQ(rational_gcd_degree(*qa, *qb), 0) << context;
    }
    // The modular triple multiplies back exactly.
    EXPECT_TRUE(same(Expression::mul(modular[0], modular[1]), ea)) << round;
    EXPECT_TRUE(same(Expression::mul(modular[0], modular[2]), eb)) << round;
  }
}

}  // namespace
