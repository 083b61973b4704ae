/*
 * Checks how like terms are merged, how a sum is grouped by the powers of one variable, and which
 * expressions count as constant. Inputs are mostly built with the raw constructors, so that
 * repeated terms and factors are still there to merge, while expected values go through the
 * canonical helpers. Comparison is structural, so the shape of a result matters as well as its
 * value. The cases share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "core/expression_data.hpp"
#include "simplify/collect/by_variable.hpp"
#include "simplify/collect/collect.hpp"
#include "simplify/collect/constancy.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

TEST(CollectTerms, SumsAndProducts) {
  const Expression x = sym("x"), y = sym("y"), a = sym("a"), b = sym("b");
  const Expression f15 = Expression::floating(1.5);
  struct Case {
    Expression input, expected;
  };
  // For a sum, numeric coefficients of equal bases are added: 2x + 3x gives 5x, and x + 2xy + xy
  // gives x + 3·(x·y). For a product, exponents of equal bases are added: x·x^2·y gives x^3·y. A
  // float is not read as a coefficient, so 1.5x + 1.5x becomes 2·(1.5·x) and not 3x. Twice
  // INT64_MAX is 2^64 − 2, which needs a BigInteger.
  const std::vector<Case> cases = {
      {Expression::raw_add({mul({num(2), x}), mul({num(3), x})}), mul({num(5), x})},
      {Expression::raw_add({mul({num(2), x}), mul({num(-2), x})}), num(0)},
      {Expression::raw_add({x, x}), mul({num(2), x})},
      {Expression::raw_add({num(2), num(3), x}), add({num(5), x})},
      {Expression::raw_add({x, Expression::raw_mul({num(2), x, y}), Expression::raw_mul({x, y})}),
       add({x, mul({num(3), mul({x, y})})})},
      {Expression::raw_add({Expression::raw_mul({f15, x}), Expression::raw_mul({f15, x})}),
       mul({num(2), Expression::raw_mul({f15, x})})},
      // Coefficients are exact past 64 bits.
      {Expression::raw_add({Expression::raw_mul({num(INT64_MAX), x}), Expression::raw_mul({num(INT64_MAX), x})}),
       mul({Expression::big_integer(2 * mpz_class(INT64_MAX)), x})},
      {Expression::raw_mul({x, Expression::raw_pow(x, num(2)), y}), mul({pow(x, 3), y})},
      {Expression::raw_mul({num(2), x, num(3)}), mul({num(6), x})},
      {Expression::raw_mul({Expression::raw_pow(x, a), Expression::raw_pow(x, b)}), pow(x, add({a, b}))},
      {Expression::raw_mul({num(1), x}), x},
      {Expression::raw_mul({num(-1), num(-1)}), num(1)},
  };
  for (const Case& c : cases) EXPECT_EQ(collect_terms(c.input), c.expected) << c.input.fmt_debug();
}

// Matrix symbols do not commute, so A·B and B·A are different bases and the sum keeps both terms.
TEST(CollectTerms, LeavesOtherFormsAlone) {
  const Expression x = sym("x"), A = matrix_sym("A"), B = matrix_sym("B");
  const Expression abba = Expression::raw_add({Expression::raw_mul({A, B}), Expression::raw_mul({B, A})});
  const Expression collected = collect_terms(abba);
  // An assertion rather than an expectation, since the operands read next only make sense on a
  // sum.
  ASSERT_TRUE(collected.is_add());
  EXPECT_EQ(collected.operands().size(), 2u);
  // A·B·A keeps its order: equal bases apart are not merged.
  const Expression aba = Expression::raw_mul({A, B, A});
  EXPECT_EQ(collect_terms(aba), aba);
  // The argument x + x is left raw on purpose: it would turn into 2x if collection went down into
  // calls.
  const Expression inner = call("f", {Expression::raw_add({x, x})});
  // Only a sum or product at the top is collected. The relation keeps x + x on its left side, just
  // as the call keeps it in its argument.
  for (const Expression& e : {x, Expression::raw_pow(x, num(2)), inner,
                              Expression::relation(Expression::raw_add({x, x}), num(0), RelationType::Equal)})
    EXPECT_EQ(collect_terms(e), e);
  // The whole call serves as the base: two equal calls give 2·f(x + x), with the argument still
  // uncollected.
  EXPECT_EQ(collect_terms(Expression::raw_add({inner, inner})), mul({num(2), inner}));
}

TEST(CollectByVariable, GroupsByPowers) {
  const Expression x = sym("x"), y = sym("y"), a = sym("a");
  const Symbol vx("x");
  // Coefficients are added per exponent: 2x + 4x gives 6x, the two bare x^2 count 1 each and give
  // 2x^2, and the constant 3 stays.
  EXPECT_EQ(collect(Expression::raw_add({num(3), mul({num(2), x}), pow(x, 2), mul({num(4), x}), pow(x, 2)}), vx),
            add({num(3), mul({num(6), x}), mul({num(2), pow(x, 2)})}));
  // When every group cancels, the result is the number 0 and not an empty sum.
  EXPECT_EQ(collect(Expression::raw_add({x, mul({num(-1), x})}), vx), num(0));
  // The exponent may be symbolic: 5·x^a and x^a share the exponent a, so 5 + 1 gives 6.
  EXPECT_EQ(collect(Expression::raw_add({mul({num(5), pow(x, a)}), pow(x, a)}), vx), mul({num(6), pow(x, a)}));
  // Terms of other forms are carried, so the value is kept.
  EXPECT_EQ(collect(Expression::raw_add({x, y, mul({num(2), x}), Expression::raw_mul({x, Expression::raw_pow(x, num(2))})}), vx),
            add({mul({num(3), x}), y, Expression::raw_mul({x, Expression::raw_pow(x, num(2))})}));
  // A symbol of another type is another variable.
  EXPECT_EQ(collect(Expression::raw_add({matrix_sym("x"), matrix_sym("x")}), vx),
            add({matrix_sym("x"), matrix_sym("x")}));
  EXPECT_EQ(collect(x, vx), x);
}

// The answer depends on the kind of node as well as its contents. Calls, sums, powers, complex
// values, intervals and method calls follow their parts, while a matrix or a relation is not
// constant even when it holds numbers alone.
TEST(IsConstant, ByVariant) {
  const Expression x = sym("x");
  EXPECT_TRUE(is_constant(num(2)));
  EXPECT_TRUE(is_constant(Expression::pi()));
  EXPECT_TRUE(is_constant(call("sin", {num(2)})));
  EXPECT_TRUE(is_constant(call("f", {})));
  EXPECT_TRUE(is_constant(Expression::complex(num(1), num(2))));
  // With no operands there is nothing that could vary, as with the call without arguments above.
  EXPECT_TRUE(is_constant(Expression::raw_add({})));
  EXPECT_FALSE(is_constant(Expression::complex(x, sym("y"))));
  // One symbolic end is enough to make the interval non-constant.
  EXPECT_FALSE(is_constant(Expression::interval(num(0), x, true, true)));
  EXPECT_TRUE(is_constant(Expression::interval(num(0), num(1), true, true)));
  EXPECT_FALSE(is_constant(x));
  EXPECT_FALSE(is_constant(Expression::matrix({{num(1), num(2)}})));
  EXPECT_FALSE(is_constant(Expression::relation(num(1), num(1), RelationType::Equal)));
  EXPECT_FALSE(is_constant(Expression::raw_pow(num(2), x)));
  EXPECT_TRUE(is_constant(Expression::method_call(num(1), "m", {num(2)})));
}

}  // namespace
