/*
 * Runs the rewriting walks on chains of nested calls far deeper than ordinary input. Below the
 * engine's depth limit each walk must finish with the right result; above it the input comes back
 * untouched.
 */
#include <gtest/gtest.h>

#include "simplify/advanced/advanced_simplify.hpp"
#include "simplify/collect/constancy.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/factor/factor.hpp"
#include "simplify/substitution/pattern_subs.hpp"
#include "simplify/zero_detection/zero_detection.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Builds the chain from the leaf outwards in a loop, so making it needs no recursion: depth 2
// gives f(f(x)).
Expression nested_calls(int depth, const char* leaf = "x") {
  Expression e = sym(leaf);
  for (int i = 0; i < depth; ++i) e = call("f", {e});
  return e;
}

TEST(DeepTrees, WalkedOnALargeStackOrLeftAlone) {
  // Deeper than the recursion threshold: walked on the deep stack.
  const Expression deep = nested_calls(5000);
  EXPECT_EQ(expand(deep), deep);
  EXPECT_EQ(factor(deep), deep);
  EXPECT_EQ(simplify_factorial(deep), deep);
  // The only symbol is the innermost leaf, so the walk has to reach the bottom to answer false.
  EXPECT_FALSE(is_constant(deep));
  EXPECT_EQ(subs(deep, sym("x"), sym("y")), nested_calls(5000, "y"));
  // Beyond the engine's depth limit: returned as they are, at once.
  const Expression too_deep = nested_calls(static_cast<int>(kMaxExpressionDepth) + 10);
  // Node identity is asked for, not equality: a rebuilt copy would show that the tree had been
  // walked.
  EXPECT_TRUE(expand(too_deep).same_node(too_deep));
  EXPECT_TRUE(subs(too_deep, sym("x"), sym("y")).same_node(too_deep));
  EXPECT_FALSE(detect_zero_patterns(too_deep));
}

}  // namespace
