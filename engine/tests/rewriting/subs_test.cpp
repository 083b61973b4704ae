/*
 * Checks that substitution replaces whole matching subtrees, simplifies what it rebuilds around
 * them, and also reaches into matrices, derivatives, relations and intervals.
 */
#include <gtest/gtest.h>

#include "core/expression_data.hpp"
#include "core/matrix.hpp"
#include "simplify/substitution/pattern_subs.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

TEST(Subs, ReplacesStructuralMatches) {
  const Expression x = sym("x"), y = sym("y");
  // The rebuilt tree is evaluated: 2^2 + 1 = 5.
  EXPECT_EQ(subs(Expression::raw_add({Expression::raw_pow(x, num(2)), num(1)}), x, num(2)), num(5));
  // The whole call is the target here, so the x inside it goes with it while the separate x stays.
  EXPECT_EQ(subs(Expression::raw_add({call("sin", {x}), x}), call("sin", {x}), y), add({y, x}));
  // A top-level match is not simplified.
  const Expression raw_sum = Expression::raw_add({y, num(0)});
  // Node identity is checked, since a simplified copy would be y without the added 0.
  EXPECT_TRUE(subs(x, x, raw_sum).same_node(raw_sum));
  // x^2 is found in x^2 + 1 but not in x^3; a sum is not found inside a longer sum.
  EXPECT_EQ(subs(add({pow(x, 2), num(1)}), pow(x, 2), y), add({y, num(1)}));
  EXPECT_EQ(subs(pow(x, 3), pow(x, 2), y), pow(x, 3));
  const Expression xy1 = add({x, y, num(1)});
  // Even without a match the expected result is the simplified form of the input.
  EXPECT_EQ(subs(xy1, add({x, num(1)}), y), xy1.simplify());
  // The replacement is not searched again.
  EXPECT_EQ(subs(x, x, add({x, num(1)})), add({x, num(1)}));
}

TEST(Subs, OtherVariants) {
  const Expression x = sym("x"), y = sym("y");
  const Expression identity = Expression::matrix(Matrix(IdentityMatrixData{2}));
  // Replacing 1 by 0 turns the identity's implied diagonal into zeros, and the result takes the
  // zero form.
  const Expression zeroed = subs(identity, num(1), num(0));
  ASSERT_TRUE(zeroed.is(ExprKind::Matrix));
  EXPECT_EQ(zeroed.matrix_data().form(), MatrixForm::Zero);
  const Expression d = Expression::derivative(pow(x, 2), Symbol("x"), 1);
  const Expression dy = subs(d, x, y);
  EXPECT_EQ(dy.calculus_data().get_if<DerivativeForm>()->expression, pow(y, 2));
  // Only the body changes; the variable of differentiation stays x.
  EXPECT_EQ(dy.calculus_data().variable(), Symbol("x"));
  const Expression eq = subs(Expression::relation(x, num(1), RelationType::Equal), x, num(1));
  EXPECT_EQ(eq.relation_data().left, num(1));
  EXPECT_EQ(eq.relation_data().right, num(1));
  const Expression interval = subs(Expression::interval(x, num(3), false, true), x, num(1));
  EXPECT_EQ(interval.interval_data().start, num(1));
  EXPECT_TRUE(interval.interval_data().end_inclusive);
}

}  // namespace
