// Whether a rest's debug text follows its structure decides how like terms
// are matched; the answer is remembered on the nodes, so that it holds for
// fresh and remembered nodes alike and costs one walk per tree.
#include <gtest/gtest.h>

#include "builders.hpp"
#include "simplify/like_terms.hpp"

namespace quorvane::testing {
namespace {

TEST(LikeTerms, TextStructureIsRememberedAndAgreesWithAFreshWalk) {
  const Expression x = sym("x"), y = sym("y");
  const Expression structural = raw_add({raw_mul({x, y}), call("f", {raw_pow(x, num(3))})});
  const Expression with_float = raw_add({raw_mul({x, y}), flt(0.5)});
  const Expression inside = raw_mul({num(2), structural});
  EXPECT_TRUE(debug_text_is_structural(inside));
  EXPECT_EQ(structural.cached_text_structure(), 1);
  EXPECT_TRUE(debug_text_is_structural(structural));
  EXPECT_FALSE(debug_text_is_structural(with_float));
  // A tree over a remembered part that is not structural is not either.
  EXPECT_FALSE(debug_text_is_structural(raw_add({structural, raw_mul({y, with_float})})));
  EXPECT_EQ(x.cached_text_structure(), 0);
}

TEST(LikeTerms, SharedSubtreesAreWalkedOnce) {
  // x·y + x substituted into itself: each round's sum holds the previous
  // one twice, so the unshared tree doubles while the stored one grows by
  // a few nodes; grouping the terms of every round stays quick.
  Expression e = add({mul({sym("x"), sym("y")}), sym("x")});
  for (int round = 0; round < 40; ++round) e = add({mul({e, sym("y")}), e});
  EXPECT_TRUE(debug_text_is_structural(e));
}

}  // namespace
}  // namespace quorvane::testing
