#include <gtest/gtest.h>

#include <cmath>

#include "core/expression_data.hpp"
#include "simplify/expand/binomial.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/expand/expansion_size.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

TEST(Expand, PowersOfSums) {
  const Expression x = sym("x"), y = sym("y"), z = sym("z");
  const Expression x1 = Expression::raw_add({x, num(1)});
  EXPECT_EQ(expand(Expression::raw_pow(x1, num(2))), add({pow(x, 2), mul({num(2), x}), num(1)}));
  // Three terms: six distinct terms, the cross terms doubled.
  EXPECT_EQ(expand(Expression::raw_pow(Expression::raw_add({x, y, z}), num(2))),
            add({pow(x, 2), pow(y, 2), pow(z, 2), mul({num(2), x, y}), mul({num(2), x, z}), mul({num(2), y, z})}));
  // Up to the tenth power by repeated multiplication; above it the power stays.
  const Expression tenth = expand(Expression::raw_pow(x1, num(10)));
  ASSERT_TRUE(tenth.is_add());
  EXPECT_EQ(tenth.operands().size(), 11u);
  EXPECT_EQ(expand(Expression::raw_pow(x1, num(11))), pow(x1, 11));
  for (const Expression& exponent : {num(-2), Expression::rational(1, 2), Expression::floating(2.0)})
    EXPECT_EQ(expand(Expression::raw_pow(x1, exponent)), pow(x1, exponent)) << exponent.fmt_debug();
  EXPECT_EQ(expand(Expression::raw_pow(x1, num(0))), num(1));
  EXPECT_EQ(expand(Expression::raw_pow(num(0), num(0))), num(1));
}

TEST(Expand, NoncommutativeSquareKeepsOrder) {
  const Expression A = matrix_sym("A"), B = matrix_sym("B");
  const Expression square = expand(Expression::raw_pow(Expression::raw_add({A, B}), num(2)));
  EXPECT_EQ(square, add({pow(A, 2), mul({A, B}), mul({B, A}), pow(B, 2)}));
  EXPECT_EQ(expand(Expression::raw_pow(A, num(3))), pow(A, 3));
}

TEST(Expand, ProductsAndOtherVariants) {
  const Expression x = sym("x");
  // 2·(x + 3)·(x − 3) = 2x^2 − 18, formed from the left.
  const Expression product = Expression::raw_mul(
      {num(2), Expression::raw_add({x, num(3)}), Expression::raw_add({x, mul({num(-1), num(3)})})});
  EXPECT_EQ(expand(product), add({mul({num(2), pow(x, 2)}), num(-18)}));
  EXPECT_EQ(expand(Expression::raw_mul({})), num(1));
  EXPECT_EQ(expand(Expression::raw_add({})), num(0));
  const Expression x1sq = Expression::raw_pow(Expression::raw_add({x, num(1)}), num(2));
  EXPECT_EQ(expand(Expression::raw_mul({x1sq})), expand(x1sq));
  // The call is rebuilt raw around its expanded argument.
  EXPECT_EQ(expand(call("sin", {x1sq})), call("sin", {expand(x1sq)}));
  // Relations, sets, matrices, complex values and method calls are left alone.
  for (const Expression& e : {Expression::relation(x1sq, num(0), RelationType::Equal), Expression::set({x1sq}),
                              Expression::matrix({{x1sq}}), Expression::complex(x1sq, num(1)),
                              Expression::method_call(x1sq, "f", {x1sq})})
    EXPECT_TRUE(expand(e).same_node(e)) << e.fmt_debug();
}

TEST(Expand, DistributeMultiplyLeftFirst) {
  const Expression a = sym("a"), b = sym("b"), A = matrix_sym("A"), B = matrix_sym("B"), C = matrix_sym("C");
  EXPECT_EQ(distribute_multiply(a, b), mul({a, b}));
  // (A + B)·C keeps C on the right of each product.
  EXPECT_EQ(distribute_multiply(Expression::raw_add({A, B}), C), add({mul({A, C}), mul({B, C})}));
  EXPECT_EQ(distribute_multiply(C, Expression::raw_add({A, B})), add({mul({C, A}), mul({C, B})}));
}

TEST(Expand, TooManyProductsStayAProduct) {
  std::vector<Expression> terms;
  for (int i = 0; i < 600; ++i) terms.push_back(sym(("v" + std::to_string(i)).c_str()));
  const Expression sum = add(terms);
  // 360,000 products exceed the distribution bound: the product is kept.
  EXPECT_EQ(expand(Expression::raw_pow(sum, num(2))), mul({sum, sum}));
  EXPECT_EQ(distribute_multiply(sum, sum), mul({sum, sum}));
  // Once past the bound, nothing more is distributed: a higher power stays
  // whole and the later factors of a product are multiplied on as they are.
  EXPECT_EQ(expand(Expression::raw_pow(sum, num(3))), pow(sum, 3));
  const Expression ab = add({sym("a"), sym("b")});
  EXPECT_EQ(expand(Expression::raw_mul({sum, sum, ab})), mul({sum, sum, ab}));
}

// The estimate of a long sum of monomials, which reads its terms in place,
// and of products of such sums, against the bound worked out by hand:
// terms times the bits of the coefficients' absolute sum, the terms of a
// product at most (D + 1)^v.
TEST(ExpansionSize, SumsOfMonomials) {
  const Expression x = sym("x"), y = sym("y");
  std::vector<Expression> terms{num(1), x};
  for (std::int64_t k = 2; k <= 200; ++k) terms.push_back(Expression::raw_mul({num(k + 1), Expression::raw_pow(x, num(k))}));
  const Expression s = Expression::raw_add(terms);
  const double bits = 8 + std::log2(201.0);  // the largest coefficient, 201, has 8 bits
  EXPECT_DOUBLE_EQ(expanded_bits_bound(s), 201 * bits);
  EXPECT_DOUBLE_EQ(expanded_bits_bound(Expression::raw_mul({s, s})), 401 * 2 * bits);
  // Two symbols in the terms, one of them a product of nine factors (read
  // through the memo): the square of three terms has at most 3·3 terms,
  // fewer than (16 + 1)^2 for its degree 16 in two symbols.
  std::vector<Expression> nine{num(-3), x};
  for (int i = 0; i < 7; ++i) nine.push_back(y);
  const Expression t = Expression::raw_add({Expression::raw_mul({num(5), x, Expression::raw_pow(y, num(2))}),
                                            Expression::raw_mul(nine), num(1)});
  EXPECT_DOUBLE_EQ(expanded_bits_bound(Expression::raw_pow(t, num(2))), 9 * 2 * (3 + std::log2(3.0)));
}

TEST(ExpandBinomial, CountsAndOperands) {
  const Expression x = sym("x"), A = matrix_sym("A"), B = matrix_sym("B");
  EXPECT_EQ(expand_binomial(x, num(1), 0), num(1));
  EXPECT_EQ(expand_binomial(A, B, 0), num(1));
  EXPECT_EQ(expand_binomial(x, num(1), 1), add({x, num(1)}));
  EXPECT_EQ(expand_binomial(x, num(1), 3), add({num(1), mul({num(3), x}), mul({num(3), pow(x, 2)}), pow(x, 3)}));
  EXPECT_EQ(expand_binomial(x, num(1), 6), pow(add({x, num(1)}), 6));
  // Noncommutative operands: all 2^6 ordered products of six factors.
  const Expression six = expand_binomial(A, B, 6);
  ASSERT_TRUE(six.is_add());
  EXPECT_EQ(six.operands().size(), 64u);
  // Beyond the cap the power of the sum stays, at once.
  EXPECT_EQ(expand_binomial(A, B, kMaxNoncommutativeBinomialPower + 1),
            pow(add({A, B}), static_cast<std::int64_t>(kMaxNoncommutativeBinomialPower + 1)));
  EXPECT_EQ(expand_binomial(A, B, 0xFFFFFFFFu), pow(add({A, B}), 0xFFFFFFFFll));
}

}  // namespace
