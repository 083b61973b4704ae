/*
 * Checks the free functions inverse and transpose on expressions, from plain numbers through
 * symbols, sums and products to matrix values. What can be worked out is compared with the
 * finished expression, and the rest with an unevaluated call of the same name.
 */
#include <gtest/gtest.h>

#include "core/expression_data.hpp"
#include "matrices/matrix_methods.hpp"
#include "core/matrix.hpp"
#include "shared/builders.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;

namespace {

using test_support::x;
const Expression A = Expression::symbol(Symbol::matrix("A"));
const Expression B = Expression::symbol(Symbol::matrix("B"));

using test_support::call;

TEST(MatrixMethods, Inverse) {
  EXPECT_EQ(inverse(Expression::integer(2)), Expression::rational(1, 2));
  EXPECT_EQ(inverse(x), call("inverse", {x}));
  EXPECT_EQ(inverse(A), call("inverse", {A}));
  // (A·B)⁻¹ = B⁻¹·A⁻¹, the order kept since the factors do not commute.
  const Expression ab = Expression::mul({A, B});
  // The product rule can only be tested if the builder really kept A·B as a product, so stop here
  // otherwise.
  ASSERT_TRUE(ab.is_mul());
  EXPECT_EQ(inverse(ab), Expression::mul({call("inverse", {B}), call("inverse", {A})}));
  // A product with a scalar factor is no product of matrix factors.
  const Expression xa = Expression::mul({x, A});
  EXPECT_EQ(inverse(xa), call("inverse", {xa}));
  EXPECT_EQ(inverse(Expression::matrix(Matrix(DiagonalMatrixData{{Expression::integer(4)}}))),
            Expression::matrix(Matrix(DiagonalMatrixData{{Expression::rational(1, 4)}})));
}

TEST(MatrixMethods, Transpose) {
  // A number acts as a 1x1 matrix and is its own transpose, while the plain symbol x stays inside
  // a call.
  EXPECT_EQ(transpose(Expression::integer(3)), Expression::integer(3));
  EXPECT_EQ(transpose(Expression::pi()), Expression::pi());
  EXPECT_EQ(transpose(x), call("transpose", {x}));
  EXPECT_EQ(transpose(Expression::add({A, B})), Expression::add({call("transpose", {A}), call("transpose", {B})}));
  EXPECT_EQ(transpose(Expression::mul({A, B})), Expression::mul({call("transpose", {B}), call("transpose", {A})}));
  EXPECT_EQ(transpose(Expression::matrix(Matrix(ZeroMatrixData{2, 3}))),
            Expression::matrix(Matrix(ZeroMatrixData{3, 2})));
}

TEST(MatrixMethods, TransposeOfADeeplyNestedSum) {
  Expression e = A;
  // raw_add keeps the nesting, one level per step, so handling this sum with one stack frame per
  // level would need 20000 frames.
  for (int k = 0; k < 20000; ++k) e = Expression::raw_add({e, B});
  EXPECT_TRUE(transpose(e).is_add());
}

}  // namespace
