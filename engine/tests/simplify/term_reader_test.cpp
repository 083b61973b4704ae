// The shared term reader sees through the nesting the canonical sum gives a
// coefficient in front of a product.
#include <gtest/gtest.h>

#include "builders.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::testing {
namespace {

TEST(TermReader, NestedCoefficientProductReadsFlat) {
  const Expression x = sym("x"), y = sym("y");
  // 2·x·y as the canonical sum holds it, and as written flat.
  for (const Expression& term :
       {raw_mul({num(2), raw_mul({x, y})}), raw_mul({num(2), x, y}), raw_mul({x, raw_mul({num(2), y})})}) {
    const TermParts parts = read_term(term);
    EXPECT_EQ(text(parts.coefficient), text(num(2))) << text(term);
    ASSERT_EQ(parts.factors.size(), 2u) << text(term);
    EXPECT_EQ(text(parts.monomial()), text(Expression::mul(x, y))) << text(term);
  }
}

TEST(TermReader, NumbersMultiplyAndOtherTermsStandAlone) {
  const Expression x = sym("x");
  const TermParts product = read_term(raw_mul({num(3), raw_mul({rat(1, 2), x})}));
  EXPECT_EQ(text(product.coefficient), text(rat(3, 2)));
  const TermParts alone = read_term(x);
  EXPECT_EQ(text(alone.coefficient), text(num(1)));
  ASSERT_EQ(alone.factors.size(), 1u);
  EXPECT_EQ(text(read_term(num(5)).coefficient), text(num(5)));
  EXPECT_EQ(text(read_term(num(5)).monomial()), text(num(1)));
}

TEST(TermReader, DeepNestingStaysOffTheCallStack) {
  Expression e = sym("x");
  for (int i = 0; i < 100000; ++i) e = raw_mul({num(2), e});
  EXPECT_EQ(flat_factors(e).size(), 100001u);
}

}  // namespace
}  // namespace quorvane::testing
