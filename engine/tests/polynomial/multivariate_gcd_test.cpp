// The gcd in several variables: the cases the general gcd must get right,
// its bounds, and random A·G, B·G whose gcd must be a multiple of G
// dividing both.
#include <random>

#include "polynomials/polynomial_gcd.hpp"
#include "core/gcd.hpp"
#include "polynomials/sparse_polynomial/canonical_expression.hpp"
#include "polynomials/sparse_polynomial/conversion.hpp"
#include "polynomials/sparse_polynomial/multivariate_gcd.hpp"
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
      {"6*x^2*y", "4*x*y^2", "x*y"},
      {"-x*y - y", "x*z + z", "x + 1"},
      {"(x + y)*(x - z)", "(x + y)*(x + z)", "x + y"},
      {"x*y/2", "x*y/3", "x*y"},
      {"y - x", "x^2 - y^2", "x - y"},
      {"x + y", "x - y", "1"},
      {"2*x*y + 2", "4*x*y + 4", "x*y + 1"},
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

// A random polynomial in flat normal form over `vars` variables: small and
// 70-digit integers, ±1, fractions, exponents up to 3.
FlatPolynomial random_flat(std::mt19937_64& rng, std::size_t vars, int terms) {
  const mpq_class picks[] = {1, -1, 2, -7, mpq_class(3, 4), mpq_class(-5, 2),
                             mpq_class(mpz_class("1234567890123456789012345678901234567890123456789012345678901234567890"))};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(picks) - 1);
  std::uniform_int_distribution<std::uint64_t> exponent(0, 3);
  FlatPolynomial p;
  p.num_vars = vars;
  for (int t = 0; t < terms; ++t) {
    for (std::size_t v = 0; v < vars; ++v) p.exponents.push_back(exponent(rng));
    p.coefficients.push_back(picks[pick(rng)]);
  }
  p.normalize();
  return p;
}

// The expression of p through the canonical constructors, term by term.
Expression through_constructors(const FlatPolynomial& p, const std::vector<Symbol>& variables) {
  std::vector<Expression> terms;
  for (std::size_t t = 0; t < p.size(); ++t) {
    std::vector<Expression> factors{Expression::big_rational(p.coefficients[t])};
    for (std::size_t v = 0; v < variables.size(); ++v)
      factors.push_back(Expression::pow(Expression::symbol(variables[v]),
                                        Expression::integer(static_cast<std::int64_t>(p.exponents_of(t)[v]))));
    terms.push_back(Expression::mul(std::move(factors)));
  }
  return Expression::add(std::move(terms));
}

TEST(MultivariateGcd, PolynomialsBuiltAtOnceAreTheCanonicalSums) {
  std::mt19937_64 rng(51);
  const std::vector<Symbol> names{Symbol("b"), Symbol("x"), Symbol("x1"), Symbol("y")};
  for (int round = 0; round < 400; ++round) {
    const std::size_t vars = 1 + round % 4;
    const std::vector<Symbol> variables(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(vars));
    FlatPolynomial p = random_flat(rng, vars, 1 + round % 9);
    // Every other round with a constant term, which the canonical sum
    // treats apart.
    if (round % 2 == 1) {
      p.exponents.insert(p.exponents.end(), vars, 0);
      p.coefficients.emplace_back(round % 3 == 0 ? mpq_class(-2) : mpq_class(5, 3));
      p.normalize();
    }
    const Expression built = canonical_expression(p, variables);
    const Expression reference = through_constructors(p, variables);
    ASSERT_EQ(built, reference) << built.fmt_debug() << "\n" << reference.fmt_debug();
    // Read back, the terms are those of p over the variables it uses.
    auto read = read_flat_pair(built, Expression::integer(1));
    ASSERT_TRUE(read);
    auto sparse = sparse_from_expression(built, read->variables);
    ASSERT_TRUE(sparse);
    EXPECT_EQ(FlatPolynomial::from_sparse(*sparse).coefficients, read->a.coefficients);
    EXPECT_EQ(FlatPolynomial::from_sparse(*sparse).exponents, read->a.exponents);
  }
}

TEST(MultivariateGcd, RandomExpandedProductsFromExpressions) {
  // A·G and B·G multiplied out as expressions: the gcd read from their
  // terms is a multiple of G that divides both, and so are its cofactors.
  std::mt19937_64 rng(7);
  const std::vector<Symbol> variables{Symbol("x"), Symbol("y"), Symbol("z")};
  for (int round = 0; round < 40; ++round) {
    const Expression g = canonical_expression(random_flat(rng, 3, 3), variables);
    const Expression a = canonical_expression(random_flat(rng, 3, 3), variables);
    const Expression b = canonical_expression(random_flat(rng, 3, 3), variables);
    const Expression ag = expand(Expression::mul(a, g)), bg = expand(Expression::mul(b, g));
    auto h = polynomial_gcd(ag, bg);
    ASSERT_TRUE(h) << h.error().fmt_debug();
    EXPECT_TRUE(exact_quotient(h.value(), g)) << "round " << round << ": G does not divide " << h.value().fmt_debug();
    const CofactorTriple t = cofactors(ag, bg);
    EXPECT_TRUE(same(Expression::mul(t[0], t[1]), ag)) << "round " << round;
    EXPECT_TRUE(same(Expression::mul(t[0], t[2]), bg)) << "round " << round;
  }
}

TEST(MultivariateGcd, ReadingBothOperandsAtOnce) {
  // The variables of both, sorted; terms merged and in normal form.
  auto pair = read_flat_pair(P("y*x^2 + 3*z"), P("2*x*y*x + 1/2 - x^2*y"));
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->variables, (std::vector<Symbol>{Symbol("x"), Symbol("y"), Symbol("z")}));
  EXPECT_EQ(pair->a.exponents, (std::vector<std::uint64_t>{2, 1, 0, 0, 0, 1}));
  EXPECT_EQ(pair->b.exponents, (std::vector<std::uint64_t>{2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(pair->b.coefficients, (std::vector<mpq_class>{1, mpq_class(1, 2)}));
  // Anything but a sum of products of numbers and variable powers is left
  // to the general reading.
  for (const char* text : {"sin(x)*y", "(x + y)^2", "x^y", "x^(-1)*y", "1.5*x*y", "x^1048577*y"})
    EXPECT_FALSE(read_flat_pair(P(text), P("x*y"))) << text;
  // 65 variables are more than a polynomial may hold.
  std::string wide = "0";
  for (int v = 0; v < 65; ++v) wide += "+u" + std::to_string(v);
  EXPECT_FALSE(read_flat_pair(P(wide), P("u1")));
  auto g = polynomial_gcd(P(wide), P(wide + "+1"));
  ASSERT_FALSE(g);
  EXPECT_NE(g.error().fmt_debug().find("more than 64 variables"), std::string::npos);
}

}  // namespace
