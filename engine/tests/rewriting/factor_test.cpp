/*
 * Checks the extraction of common factors from sums, together with the helpers for listing
 * factors, dividing by one, taking out a numeric gcd and forming an lcm. Factoring combines a
 * common integer with common symbolic bases and rebuilds the sum from the divided terms. Where
 * nothing is shared, the sum keeps its terms. Several cases sit at the edge of 64-bit integers,
 * where a negation or product must move to a BigInteger.
 */
#include <gtest/gtest.h>

#include "core/expression_data.hpp"
#include "simplify/factor/common.hpp"
#include "simplify/factor/factor.hpp"
#include "simplify/factor/lcm.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

TEST(Factor, CommonFactorsOfCommutativeSums) {
  const Expression x = sym("x"), y = sym("y"), z = sym("z");
  struct Case {
    Expression input, expected;
  };
  // In 6x + 4xy the integer gcd is 2 and the shared base is x, which leaves 3 + 2y. In x^2 + x^3
  // the base is taken out once and not to its lowest power, giving x·(x + x^2). INT64_MIN·x + 2y
  // gives 2·(−2^62·x + y), with no rounding. 3x + 5 has gcd 1 and no common base, so it stays.
  const std::vector<Case> cases = {
      {Expression::raw_add({mul({num(2), x}), num(4)}), mul({num(2), add({x, num(2)})})},
      {Expression::raw_add({mul({x, y}), mul({x, z})}), mul({x, add({y, z})})},
      {Expression::raw_add({mul({num(6), x}), mul({num(4), x, y})}),
       mul({mul({num(2), x}), add({num(3), mul({num(2), y})})})},
      {Expression::raw_add({mul({num(2), x}), mul({num(2), y})}), mul({num(2), add({x, y})})},
      {Expression::raw_add({x, y}), add({x, y})},
      {Expression::raw_add({x, num(1)}), add({x, num(1)})},
      {Expression::raw_add({mul({num(3), x}), num(5)}), add({mul({num(3), x}), num(5)})},
      // A base standing as a power in a term is taken out once.
      {Expression::raw_add({pow(x, 2), pow(x, 3)}), mul({x, add({x, pow(x, 2)})})},
      // The most negative Integer divided exactly.
      {Expression::raw_add({mul({num(INT64_MIN), x}), mul({num(2), y})}),
       mul({num(2), add({mul({num(INT64_MIN / 2), x}), y})})},
  };
  for (const Case& c : cases) EXPECT_EQ(factor(c.input), c.expected) << c.input.fmt_debug();
}

TEST(Factor, SeesThroughTheNestedProductsOfCanonicalSums) {
  // The canonical sum stores 4xy as [4, x·y]; the common x is still found.
  const Expression x = sym("x"), y = sym("y");
  const Expression canonical = Expression::add({mul({num(6), x}), mul({num(4), x, y})});
  // Makes sure the nested shape is really present; with a flat product the check below would pass
  // without testing it.
  ASSERT_TRUE(canonical.operands()[0].operands()[1].is_mul());
  EXPECT_EQ(factor(canonical), mul({num(2), x, add({num(3), mul({num(2), y})})}));
}

// Order matters here, so a factor can leave only from the end where every term has it: A·B + A·C
// gives A·(B + C), and B·A + C·A gives (B + C)·A. A term that is the factor itself leaves 1, as in
// A + A·B = A·(1 + B).
TEST(Factor, NoncommutativeSumsFactorOnOneSide) {
  const Expression A = matrix_sym("A"), B = matrix_sym("B"), C = matrix_sym("C"), D = matrix_sym("D");
  EXPECT_EQ(factor(Expression::raw_add({mul({A, B}), mul({A, C})})), mul({A, add({B, C})}));
  EXPECT_EQ(factor(Expression::raw_add({mul({B, A}), mul({C, A})})), mul({add({B, C}), A}));
  EXPECT_EQ(factor(Expression::raw_add({mul({A, B}), mul({C, D})})), add({mul({A, B}), mul({C, D})}));
  EXPECT_EQ(factor(Expression::raw_add({A, mul({A, B})})), mul({A, add({num(1), B})}));
}

TEST(Factor, MembersAndOtherVariants) {
  const Expression x = sym("x");
  const Expression lin = Expression::raw_add({mul({num(2), x}), num(4)});
  // The base is factored inside the power, and the 2 is not raised and pulled out in front.
  EXPECT_EQ(factor(Expression::raw_pow(lin, num(2))), pow(mul({num(2), add({x, num(2)})}), 2));
  EXPECT_EQ(factor(call("sin", {lin})), call("sin", {mul({num(2), add({x, num(2)})})}));
  const Expression eq = Expression::relation(lin, num(0), RelationType::Equal);
  EXPECT_TRUE(factor(eq).same_node(eq));
  EXPECT_EQ(factor(Expression::raw_add({mul({num(2), x})})), add({mul({num(2), x})}));
  // An empty sum has the value 0 and comes back as that number.
  EXPECT_EQ(factor(Expression::raw_add({})), num(0));
}

TEST(FactorCommon, ExtractAndDivide) {
  const Expression x = sym("x"), y = sym("y");
  // Neither 1 nor 0 offers a factor, but −1 does, so a sign is not lost. A power offers its base
  // once, whatever the exponent.
  EXPECT_TRUE(extract_factors(num(1)).empty());
  EXPECT_TRUE(extract_factors(num(0)).empty());
  EXPECT_EQ(extract_factors(num(-1)), std::vector<Expression>{num(-1)});
  EXPECT_EQ(extract_factors(Expression::raw_pow(x, num(3))), std::vector<Expression>{x});
  struct Case {
    Expression term, divisor, expected;
  };
  // A divisor that does not divide exactly leaves the term as it was: 7 by 2 stays 7, and 6 by 0
  // stays 6. The result does not report this, so a caller has to know beforehand that the factor
  // is present. INT64_MIN by −1 is 2^63, one past the 64-bit range, hence the BigInteger. A matrix
  // symbol named x does not match the scalar x.
  const std::vector<Case> cases = {
      {num(7), num(2), num(7)},
      {num(6), num(0), num(6)},
      {num(6), num(-3), num(-2)},
      {num(INT64_MIN), num(-1), Expression::big_integer(mpz_class(1) << 63)},
      {x, x, num(1)},
      {x, matrix_sym("x"), x},
      {Expression::raw_mul({num(2), x, y}), x, mul({num(2), y})},
      {Expression::raw_mul({x, y}), sym("z"), Expression::raw_mul({x, y})},
  };
  for (const Case& c : cases) EXPECT_EQ(divide_by_factor(c.term, c.divisor), c.expected) << c.term.fmt_debug();
}

TEST(FactorOutGcd, CopiesWhenNothingIsShared) {
  const Expression x = sym("x"), y = sym("y");
  EXPECT_EQ(factor_out_gcd(x), x);
  const Expression product = Expression::raw_mul({num(2), x});
  EXPECT_TRUE(factor_out_gcd(product).same_node(product));
  const Expression single = Expression::raw_add({x});
  EXPECT_TRUE(factor_out_gcd(single).same_node(single));
  // 2 and 4 share a factor, but 3 brings the gcd of all three down to 1, so the same node is
  // returned.
  const Expression coprime = Expression::raw_add({mul({num(2), x}), num(3), mul({num(4), y})});
  EXPECT_TRUE(factor_out_gcd(coprime).same_node(coprime));
  EXPECT_EQ(factor_out_gcd(Expression::raw_add({num(6), num(9)})), mul({num(3), add({num(2), num(3)})}));
}

TEST(Lcm, IntegersAndOtherPairs) {
  const Expression x = sym("x");
  EXPECT_EQ(lcm(num(4), num(6)), num(12));
  // The sign is dropped, so the result is not negative.
  EXPECT_EQ(lcm(num(-4), num(6)), num(12));
  EXPECT_EQ(lcm(num(0), num(5)), num(0));
  // 3 and 2^63 have no common factor, so the result is their full product, taken from the
  // magnitude of INT64_MIN, which itself does not fit 64 bits.
  EXPECT_EQ(lcm(num(INT64_MIN), num(3)), Expression::big_integer(3 * (mpz_class(1) << 63)));
  // Without two integers the lcm stays an unevaluated call with its arguments in the given order.
  EXPECT_EQ(lcm(x, num(2)), call("lcm", {x, num(2)}));
}

}  // namespace
