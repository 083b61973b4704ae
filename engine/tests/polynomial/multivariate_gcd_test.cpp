// The gcd in several variables: the cases the general gcd must get right,
// its bounds, and random A·G, B·G whose gcd must be a multiple of G
// dividing both.
#include <random>

#include "algebra/gcd.hpp"
#include "core/gcd.hpp"
#include "core/polynomial/sparse_polynomial/conversion.hpp"
#include "core/polynomial/sparse_polynomial/multivariate_gcd.hpp"
#include "support.hpp"

namespace {

using namespace polynomial_test;

TEST(MultivariateGcd, GeneralGcdInSeveralVariables) {
  struct Case {
    const char *a, *b, *gcd;
  };
  const Case cases[] = {
      {"x*y", "x", "x"},
      {"x^2 - y^2", "x^2 + 2*x*y + y^2", "x + y"},
      {"6*x^2*y", "4*x*y^2", "2*x*y"},
      {"-x*y - y", "x*z + z", "x + 1"},
      {"(x + y)*(x - z)", "(x + y)*(x + z)", "x + y"},
      {"x*y/2", "x*y/3", "x*y"},
      {"y - x", "x^2 - y^2", "x - y"},
      {"x + y", "x - y", "1"},
      {"2*x*y + 2", "4*x*y + 4", "2*x*y + 2"},
      // Coefficients past 64 bits: several primes, checked in big integers.
      {"(123456789012345678901*x + y)*(x - y)", "(123456789012345678901*x + y)*(x + 2*y)",
       "123456789012345678901*x + y"},
  };
  for (const Case& c : cases) {
    const Expression g = quorvane::gcd(P(c.a), P(c.b));
    EXPECT_TRUE(same(g, P(c.gcd))) << c.a << " , " << c.b << " gave " << g.fmt_debug();
  }
  // The callers: polynomial_gcd, cofactors and the least common multiple.
  EXPECT_TRUE(same(polynomial_gcd(P("x*y"), P("x")).value(), P("x")));
  EXPECT_TRUE(same(polynomial_lcm(P("x*y"), P("x")).value(), P("x*y")));
  const CofactorTriple t = cofactors(P("x^2 - y^2"), P("x^2 + 2*x*y + y^2"));
  EXPECT_TRUE(same(t[1], P("x - y")));
  EXPECT_TRUE(same(t[2], P("x + y")));
  // Not a polynomial: 1, as in one variable.
  EXPECT_EQ(quorvane::gcd(P("sin(x)*y"), P("x*y")), num(1));
}

TEST(MultivariateGcd, BoundsRefuseRatherThanGuess) {
  // 12 variables of degree 3: 4^12 dense slots.
  std::string a = "1", b = "2";
  for (int v = 0; v < 12; ++v) {
    a += "+u" + std::to_string(v) + "^3";
    b += "+u" + std::to_string(v) + "^3";
  }
  EXPECT_EQ(quorvane::gcd(P(a), P(b)), num(1));
  auto g = polynomial_gcd(P(a), P(b));
  ASSERT_FALSE(g);
  EXPECT_NE(g.error().fmt_debug().find("dense terms"), std::string::npos);
  // 8 variables of degree 3 fit the dense terms but not the work.
  std::string c = "1", d = "2";
  for (int v = 0; v < 8; ++v) {
    c += "+u" + std::to_string(v) + "^3";
    d += "+u" + std::to_string(v) + "^3";
  }
  auto work = polynomial_gcd(P(c), P(d));
  ASSERT_FALSE(work);
  EXPECT_NE(work.error().fmt_debug().find("modular operations"), std::string::npos);
  auto high = polynomial_gcd(P("x^1001*y"), P("x*y"));
  ASSERT_FALSE(high);
  EXPECT_NE(high.error().fmt_debug().find("degree above 1000"), std::string::npos);
}

SparsePolynomial random_sparse(std::mt19937_64& rng, std::size_t vars, int terms, std::uint64_t degree) {
  std::uniform_int_distribution<int> coeff(-6, 6);
  std::uniform_int_distribution<std::uint64_t> exponent(0, degree);
  SparsePolynomial p;
  p.num_vars = vars;
  for (int t = 0; t < terms; ++t) {
    Monomial m{std::vector<std::uint64_t>(vars)};
    for (auto& e : m.exponents) e = exponent(rng);
    const int c = coeff(rng);
    if (c != 0) p = p.add(SparsePolynomial{{{m, mpq_class(c)}}, vars});
  }
  if (p.empty()) p.terms.emplace(Monomial{std::vector<std::uint64_t>(vars, 0)}, mpq_class(1));
  return p;
}

SparsePolynomial product(const SparsePolynomial& a, const SparsePolynomial& b) {
  SparsePolynomial out{{}, a.num_vars};
  for (const auto& [m, c] : b.terms) out = out.add(a.mul_monomial(m.exponents).scale(c));
  return out;
}

TEST(MultivariateGcd, RandomProductsShareTheirCommonFactor) {
  std::mt19937_64 rng(20261216);
  for (int round = 0; round < 150; ++round) {
    const std::size_t vars = 2 + round % 2;
    const SparsePolynomial g = random_sparse(rng, vars, 4, 2);
    const SparsePolynomial a = random_sparse(rng, vars, 4, 3), b = random_sparse(rng, vars, 4, 3);
    const SparsePolynomial ag = product(a, g), bg = product(b, g);
    auto result = multivariate_gcd(ag, bg);
    ASSERT_TRUE(result) << result.error().bound;
    const SparsePolynomial& h = result.value();
    EXPECT_TRUE(multivariate_exact_quotient(h, g)) << "round " << round << ": G does not divide the gcd";
    EXPECT_TRUE(multivariate_exact_quotient(ag, h)) << "round " << round << ": the gcd does not divide A·G";
    EXPECT_TRUE(multivariate_exact_quotient(bg, h)) << "round " << round << ": the gcd does not divide B·G";
  }
}

}  // namespace
