/*
 * Pins three helpers that work on the shape of an expression tree: one opens nested sums into a
 * list of terms, one negates, and one tells whether a tree is well formed. Inputs are mostly made
 * with the raw builders, because the tests depend on nested or empty sums and products reaching
 * the helpers as written. Very deep trees check that depth alone breaks nothing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "solving/solvers/expression_operations.hpp"
#include "core/expression_data.hpp"
#include "core/matrix.hpp"
#include "shared/builders.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;

namespace {

using test_support::x;
using test_support::y;
using test_support::z;
using test_support::num;

// An expression that is no sum comes back as its own single term, while an empty sum gives an
// empty list, so callers must not count on a first term.
TEST(FlattenAddTerms, OpensNestedSumsInOrder) {
  const Expression nested = Expression::raw_add({x, Expression::raw_add({y, Expression::raw_add({z, num(1)})})});
  EXPECT_EQ(flatten_add_terms(nested), (std::vector<Expression>{x, y, z, num(1)}));
  EXPECT_EQ(flatten_add_terms(x), std::vector<Expression>{x});
  EXPECT_TRUE(flatten_add_terms(Expression::raw_add({})).empty());
}

TEST(FlattenAddTerms, DeepNestingNeedsNoRecursion) {
  Expression e = x;
  // Each round puts the previous sum inside a new one, so x ends up 100000 levels down; one stack
  // frame per level could exhaust the stack. The terms are x and the 100000 numbers, 100001 in
  // all.
  for (int k = 0; k < 100000; ++k) e = Expression::raw_add({e, num(k)});
  EXPECT_EQ(flatten_add_terms(e).size(), 100001u);
}

TEST(Negate, FollowsTheShapeOfTheExpression) {
  // The lowest 64-bit integer has no positive counterpart in the type, so negating it in place
  // would overflow; a factor −1 is put before it instead.
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  // A product is negated through its leading number: 3·x becomes −3·x, and −1·x becomes plain x. A
  // sum is negated term by term, so x + 3 gives −3 − x.
  const Expression cases[][2] = {
      {num(5), num(-5)},
      {Expression::rational(2, 3), Expression::rational(-2, 3)},
      {num(min), Expression::mul({num(-1), num(min)})},
      {Expression::raw_mul({num(-1), x}), x},
      {Expression::raw_mul({num(3), x}), Expression::mul({num(-3), x})},
      {Expression::raw_mul({num(min), x}), Expression::mul({num(-1), Expression::raw_mul({num(min), x})})},
      {Expression::raw_mul({num(2), x, y}), Expression::mul({num(-2), x, y})},
      {Expression::raw_add({x, num(3)}), Expression::add({num(-3), Expression::mul({num(-1), x})})},
      {Expression::raw_add({}), num(0)},
      {Expression::floating(1.5), Expression::mul({num(-1), Expression::floating(1.5)})},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(negate(input), expected) << input.fmt_debug();
}

// Emptiness is an error for sums, products and matrices, but not for argument lists or sets. A
// matrix side may be 1000 long but not 1001, even when the other side is 1. A bad part is found
// inside arguments, matrix entries and relation sides as well.
TEST(IsValidExpression, EmptySumsAndMatrixSizes) {
  const std::pair<Expression, bool> cases[] = {
      {Expression::raw_add({}), false},
      {Expression::raw_mul({}), false},
      {Expression::function("f", {}), true},
      {Expression::function("f", {Expression::raw_add({})}), false},
      {Expression::set({}), true},
      {Expression::matrix(Matrix::dense({})), false},
      {Expression::matrix(Matrix(IdentityMatrixData{1000})), true},
      {Expression::matrix(Matrix(ZeroMatrixData{1001, 1})), false},
      {Expression::matrix(Matrix(IdentityMatrixData{0})), false},
      {Expression::matrix(Matrix::dense({{x, Expression::raw_add({})}})), false},
      {Expression::method_call(x, "det", {Expression::raw_mul({})}), false},
      {Expression::relation(x, Expression::raw_add({}), RelationType::Equal), false},
      // A limit checks its expression only, not its point.
      {Expression::limit(x, Symbol("x"), Expression::raw_add({})), true},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(is_valid_expression(input), expected) << input.fmt_debug();
}

TEST(IsValidExpression, DeepTrees) {
  Expression e = x;
  for (int k = 0; k < 20000; ++k) e = Expression::raw_pow(e, num(2));
  EXPECT_TRUE(is_valid_expression(e));
  // The deep base has just passed, so only the empty sum in the outermost exponent can cause the
  // refusal.
  EXPECT_FALSE(is_valid_expression(Expression::raw_pow(e, Expression::raw_add({}))));
}

}  // namespace
