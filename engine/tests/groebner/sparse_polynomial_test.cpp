// Monomial orders, reading expressions as sparse polynomials and writing
// them back, and the expression-level monomial reading.
#include "polynomials/groebner/monomial_order.hpp"
#include "support.hpp"

namespace groebner_test {
namespace {

// Exponent vectors list one entry for each variable, with the first variable ranking highest. The
// pair x·z and y² ties at total degree 2, so it shows only the tie-break: Grlex reads from the
// first variable, where 1 > 0 makes x·z larger, while Grevlex reads from the last, where the
// larger exponent of z makes x·z smaller.
TEST(MonomialOrderTest, OrdersDecideAsDefined) {
  struct Case {
    std::vector<std::uint64_t> a, b;
    MonomialOrder order;
    std::strong_ordering expected;
  };
  const Case cases[] = {
      {{1, 2}, {2, 0}, MonomialOrder::Lex, std::strong_ordering::less},          // x·y² < x²
      {{1, 2}, {2, 0}, MonomialOrder::Grlex, std::strong_ordering::greater},     // total 3 > 2
      {{1, 2}, {2, 0}, MonomialOrder::Grevlex, std::strong_ordering::greater},
      {{1, 0, 1}, {0, 2, 0}, MonomialOrder::Grlex, std::strong_ordering::greater},   // x·z > y²
      {{1, 0, 1}, {0, 2, 0}, MonomialOrder::Grevlex, std::strong_ordering::less},    // y² > x·z
      {{3, 1}, {3, 1}, MonomialOrder::Grevlex, std::strong_ordering::equal},
      {{1, 5}, {1}, MonomialOrder::Lex, std::strong_ordering::equal},  // shorter length decides
  };
  for (const auto& c : cases)
    EXPECT_EQ(compare_exponents<std::uint64_t>(c.order, c.a, c.b), c.expected)
        << static_cast<int>(c.order) << " " << c.a[0];
  EXPECT_EQ(parse_monomial_order("grevlex"), MonomialOrder::Grevlex);
  // Names match exactly: a capital letter, a trailing blank, the empty text and an unlisted name
  // each give an empty optional rather than a default order.
  for (auto bad : {"Lex", "lex ", "", "revlex"}) EXPECT_FALSE(parse_monomial_order(bad).has_value()) << bad;
}

// The raw builders put shapes in front of the reader that it must judge as they stand, such as a
// zeroth power or an unexpanded product.
TEST(SparseConversionTest, AcceptsExactPolynomialsOnly) {
  const auto xy = vars({"x", "y"});
  const Expression x = Expression::symbol("x");
  // 2·x·y + (-1/2)·x as a raw sum: two terms.
  SparseTerms terms;
  ASSERT_TRUE(extract_terms(Expression::raw_add({Expression::raw_mul({Expression::integer(2), x,
                                                                       Expression::symbol("y")}),
                                                  Expression::raw_mul({Expression::rational(-1, 2), x})}),
                            xy, terms));
  EXPECT_EQ(terms.size(), 2u);
  EXPECT_EQ(terms.at(Monomial{{1, 1}}), 2);
  EXPECT_EQ(terms.at(Monomial{{1, 0}}), mpq_class(-1, 2));

  // Each entry has one reason to be refused: a float coefficient, a negative or zero exponent, an
  // exponent one past kMaxSparseExponent, a symbolic exponent, a function call, a symbol absent
  // from the variable list, and a product that holds a sum.
  const Expression refused[] = {
      Expression::raw_mul({Expression::floating(2.5), x}),
      Expression::raw_pow(x, Expression::integer(-1)),
      Expression::raw_pow(x, Expression::integer(0)),
      Expression::raw_pow(x, Expression::integer(static_cast<std::int64_t>(kMaxSparseExponent) + 1)),
      Expression::raw_pow(x, Expression::symbol("y")),
      Expression::function("sin", {x}),
      Expression::symbol("z"),
      Expression::raw_mul({Expression::integer(2), Expression::raw_add({x, Expression::symbol("y")})}),
  };
  for (const auto& e : refused) {
    // A fresh map for each expression keeps terms gathered before a refusal out of the next case.
    SparseTerms t;
    EXPECT_FALSE(extract_terms(e, xy, t)) << e.fmt_debug();
  }
  // Big integers are exact coefficients like any other.
  mpz_class big("123456789012345678901234567890");
  auto p = sparse_from_expression(Expression::raw_mul({Expression::big_integer(big), x}), xy);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->terms.at(Monomial{{1, 0}}), mpq_class(big));
  // Like terms combine; cancelling ones leave the zero polynomial.
  EXPECT_EQ(sparse_from_expression(Expression::raw_add({x, x}), xy)->terms.at(Monomial{{1, 0}}), 2);
  // A coefficient that cancels to 0 must leave the map, because empty() is how the zero polynomial
  // is recognised; a stored zero term would make x − x look nonzero.
  EXPECT_TRUE(sparse_from_expression(Expression::raw_add({x, Expression::raw_mul({Expression::integer(-1), x})}), xy)
                  ->empty());
  EXPECT_TRUE(sparse_from_expression(Expression::integer(0), xy)->empty());
}

// Writing back drops a coefficient of 1, keeps −1 as a factor and gives the constant term no
// monomial factor. The terms go into the map in another order than the expected sum lists them.
TEST(SparseConversionTest, ToExpressionShapes) {
  const auto xy = vars({"x", "y"});
  const Expression x = Expression::symbol("x"), y = Expression::symbol("y");
  SparsePolynomial p{{}, 2};
  p.terms[Monomial{{0, 0}}] = mpq_class(3, 2);
  p.terms[Monomial{{1, 1}}] = -1;
  p.terms[Monomial{{2, 0}}] = 1;
  EXPECT_EXPR(p.to_expression(xy),
              Expression::raw_add({Expression::pow(x, Expression::integer(2)),
                                   Expression::raw_mul({Expression::integer(-1), x, y}),
                                   Expression::number(Number::rational(mpq_class(3, 2)))}));
  SparsePolynomial two{{{Monomial{{1, 0}}, mpq_class(2)}}, 2};
  EXPECT_EXPR(two.to_expression(xy), Expression::raw_mul({Expression::number(Number::rational(mpq_class(2))), x}));
  SparsePolynomial constant{{{Monomial{{0, 0}}, mpq_class(-1)}}, 2};
  EXPECT_EXPR(constant.to_expression(xy), Expression::integer(-1));
  // With no terms at all the result is the integer 0, not an empty sum.
  EXPECT_EXPR(SparsePolynomial({}, 2).to_expression(xy), Expression::integer(0));
}

TEST(SparsePolynomialTest, ArithmeticAndLeadingMonomial) {
  const auto xy = vars({"x", "y"});
  const auto p = sparse("x^2*y + 3*x*y^3 - 1", xy);
  EXPECT_TRUE(p.add(p.neg()).empty());
  // Checked after p.add(p.neg()) to show that neither call changed p itself.
  ASSERT_EQ(p.terms.size(), 3u);
  // The orders choose different leaders here: Lex compares the x exponents, 2 > 1, and takes x²·y,
  // while Grlex compares totals, 4 > 3, and takes x·y³.
  EXPECT_EQ(p.leading_monomial(MonomialOrder::Lex)->exponents, (std::vector<std::uint64_t>{2, 1}));
  EXPECT_EQ(p.leading_monomial(MonomialOrder::Grlex)->exponents, (std::vector<std::uint64_t>{1, 3}));
  // The zero polynomial has no leading monomial, so callers must test the optional before they
  // read it.
  EXPECT_FALSE(SparsePolynomial({}, 2).leading_monomial(MonomialOrder::Lex));
  const std::uint64_t shift[] = {1, 0};
  // Multiplying by x adds exponents entry by entry, (2, 1) + (1, 0) = (3, 1), and the coefficient
  // 1 moves along unchanged.
  EXPECT_EQ(p.mul_monomial(shift).terms.at(Monomial{{3, 1}}), 1);
}

TEST(MonomialOrderingTest, ReadsTermsOfExpressions) {
  const Expression e = parse("3*x + 5*y");
  // The order of the variable list decides the leader: under Lex, 3·x leads when x comes first and
  // 5·y when y does.
  EXPECT_EXPR(groebner::MonomialOrdering::leading_coefficient(MonomialOrder::Lex, e, vars({"x", "y"})),
              Expression::integer(3));
  EXPECT_EXPR(groebner::MonomialOrdering::leading_coefficient(MonomialOrder::Lex, e, vars({"y", "x"})),
              Expression::integer(5));
  EXPECT_EXPR(groebner::extract_monomial_part(parse("7")), Expression::integer(1));
  EXPECT_EXPR(groebner::extract_coefficient(parse("sin(x)")), Expression::integer(1));
  // These exponents are signed, unlike those of sparse monomials, so y^(-1) reads as −1. The
  // factor sin(x) is no power of a listed variable and adds nothing to x's count.
  EXPECT_EQ(groebner::extract_exponents(parse("4*x^2*y^(-1)*sin(x)"), vars({"x", "y"})),
            (std::vector<std::int64_t>{2, -1}));
}

}  // namespace
}  // namespace groebner_test
