// Polynomials as the canonical sum holds them, 2·x·y as the nested product
// 2·(x·y): factoring out the gcd, the gcd and the contents read every term
// through all of its factors, and each result agrees with the expanded
// polynomial.
#include <map>
#include <numeric>
#include <random>

#include "polynomials/groebner/monomial_order.hpp"
#include "polynomials/polynomial_division.hpp"
#include "core/gcd.hpp"
#include "polynomials/properties.hpp"
#include "simplify/factor/factor.hpp"
#include "support.hpp"

namespace {

using namespace polynomial_test;

const Symbol z("z");
using Exponents = std::array<std::int64_t, 3>;
using Terms = std::map<Exponents, std::int64_t>;

Expression power(const Symbol& v, std::int64_t k) {
  return k == 1 ? Expression::symbol(v) : Expression::pow(Expression::symbol(v), num(k));
}

// c·x^i·y^j·z^k through the canonical product.
Expression term(std::int64_t c, const Exponents& e) {
  std::vector<Expression> factors{num(c)};
  const Symbol* vars[] = {&x, &y, &z};
  for (int v = 0; v < 3; ++v)
    if (e[v] > 0) factors.push_back(power(*vars[v], e[v]));
  return Expression::mul(std::move(factors));
}

// The canonical sum of the terms.
Expression polynomial(const Terms& terms) {
  std::vector<Expression> out;
  for (const auto& [e, c] : terms) out.push_back(term(c, e));
  return Expression::add(std::move(out));
}

// Terms whose factors hold a product: the form every reader must see through.
bool has_nested_term(const Expression& p) {
  for (const Expression& t : p.is_add() ? p.operands() : std::span<const Expression>(&p, 1))
    if (t.is_mul())
      for (const Expression& f : t.operands())
        if (f.is_mul()) return true;
  return false;
}

Terms random_terms(std::mt19937_64& rng, int count, std::int64_t bound) {
  Terms out;
  while (static_cast<int>(out.size()) < count) {
    Exponents e{static_cast<std::int64_t>(rng() % 3), static_cast<std::int64_t>(rng() % 3),
                static_cast<std::int64_t>(rng() % 2)};
    std::int64_t c = static_cast<std::int64_t>(rng() % (2 * bound + 1)) - bound;
    if (c != 0) out[e] = c;
  }
  return out;
}

// The gcd of the terms, primitive: each variable to its least exponent,
// without the common numeric factor.
Expression monomial_gcd(const Terms& terms) {
  Exponents least{99, 99, 99};
  for (const auto& [e, c] : terms)
    for (int v = 0; v < 3; ++v) least[v] = std::min(least[v], e[v]);
  return term(1, least);
}

TEST(NestedTerms, TheCanonicalSumNestsAndTheReadersSeeThrough) {
  const Expression p = P("2*x*y + y");
  ASSERT_TRUE(has_nested_term(p));
  EXPECT_TRUE(same(factor_out_gcd(p), P("y*(1 + 2*x)")));
  EXPECT_NE(factor_out_gcd(p), p);
  EXPECT_TRUE(same(factor_out_gcd(P("6*x*y^2 + 4*x^2*y")), P("2*x*y*(3*y + 2*x)")));
  EXPECT_TRUE(same(polynomial_division::polynomial_leading_coefficient(P("2*x*y + 1"), x), P("2*y")));
  EXPECT_EQ(groebner::extract_coefficient(P("2*x*y + 1").operands()[1]), num(2));
  EXPECT_EQ(groebner::extract_exponents(P("2*x*y + 1").operands()[1], std::vector<Symbol>{x, y}),
            (std::vector<std::int64_t>{1, 1}));
  // A raw nested product in one variable converts as its flat factors.
  const Expression raw = Expression::raw_mul({num(3), Expression::raw_mul({P("x"), P("x")})});
  EXPECT_TRUE(is_int_polynomial(raw, x));
  EXPECT_EQ(IntPoly::try_from_expression(raw, x)->coeffs, (std::vector<std::int64_t>{0, 0, 3}));
  EXPECT_EQ(content(Expression::add({raw, num(6)})), num(3));
}

// factor_out_gcd finds the gcd of the terms and factor · cofactor expands
// back to the polynomial.
TEST(NestedTerms, RandomFactorOutGcd) {
  std::mt19937_64 rng(11);
  int nested = 0;
  for (int round = 0; round < 200; ++round) {
    const Terms terms = random_terms(rng, 2 + static_cast<int>(rng() % 4), 6);
    const Expression p = polynomial(terms);
    if (!p.is_add()) continue;
    nested += has_nested_term(p);
    const Expression expected = monomial_gcd(terms);
    const Expression f = factor_out_gcd(p);
    EXPECT_TRUE(same(f, p)) << p.fmt_debug();
    if (expected.is_integer(1)) continue;
    // The factor in front of the sum is the gcd of the terms.
    ASSERT_TRUE(f.is_mul()) << p.fmt_debug() << " gave " << f.fmt_debug();
    std::vector<Expression> front;
    for (const Expression& factor : f.operands())
      if (!factor.is_add()) front.push_back(factor);
    const Expression g = Expression::mul(std::move(front));
    EXPECT_TRUE(same(g, expected) || same(g, Expression::neg(expected))) << p.fmt_debug() << " gave " << f.fmt_debug();
  }
  EXPECT_GT(nested, 100);
}

// gcd(a·c, b·c) divides both, c divides it, and the integer contents agree
// with the coefficients the polynomials were built from.
TEST(NestedTerms, RandomGcdAndContent) {
  std::mt19937_64 rng(12);
  for (int round = 0; round < 60; ++round) {
    const Expression a = polynomial(random_terms(rng, 3, 5));
    const Expression b = polynomial(random_terms(rng, 3, 5));
    const Expression c = polynomial(random_terms(rng, 2, 4));
    const Expression ac = expand(Expression::mul(a, c)), bc = expand(Expression::mul(b, c));
    const Expression g = quorvane::gcd(ac, bc);
    for (const Expression* p : {&ac, &bc}) {
      const auto q = exact_quotient(*p, g);
      ASSERT_TRUE(q) << p->fmt_debug() << " by " << g.fmt_debug();
      EXPECT_TRUE(same(Expression::mul(g, *q), *p));
    }
    EXPECT_TRUE(exact_quotient(g, c)) << c.fmt_debug() << " does not divide " << g.fmt_debug();

    const Terms terms = random_terms(rng, 4, 9);
    const std::int64_t scale = 1 + static_cast<std::int64_t>(rng() % 6);
    Terms scaled = terms;
    std::int64_t expected = 0;
    for (auto& [e, k] : scaled) expected = std::gcd(expected, k *= scale);
    const Expression p = polynomial(scaled);
    EXPECT_EQ(content(p), num(expected)) << p.fmt_debug();
    EXPECT_TRUE(same(Expression::mul(content(p), primitive_part(p)), p)) << p.fmt_debug();
  }
}

}  // namespace
