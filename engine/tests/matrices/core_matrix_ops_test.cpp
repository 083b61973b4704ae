/*
 * Checks matrix addition and multiplication at three points: the wording of shape errors, the
 * storage form chosen for results of special matrices, and the refusal of huge sizes. Results
 * arrive as a value or an error, so each test establishes which one it holds before reading it.
 */
#include <gtest/gtest.h>

#include "core/math_error.hpp"
#include "core/matrix_arithmetic.hpp"
#include "shared/builders.hpp"
#include "shared/domain_reason.hpp"

using namespace quorvane;

namespace {

using test_support::sym;
using test_support::num;

using test_support::reason;

TEST(CoreMatrixOps, ShapeErrors) {
  const Matrix a = Matrix::dense({{num(1), num(2)}, {num(3), num(4)}});
  const Matrix b = Matrix::dense({{num(1), num(2), num(3)}, {num(4), num(5), num(6)}});
  auto sum = CoreMatrixOps::add(a, b);
  ASSERT_FALSE(sum.ok());
  EXPECT_EQ(reason(sum.error()), "Cannot add 2x2 matrix to 2x3 matrix");
  EXPECT_EQ(sum.error().get_if<math_errors::DomainError>()->operation, "matrix_addition");
  // b has 3 columns and 2 rows, so it cannot be multiplied by itself.
  auto product = CoreMatrixOps::multiply(b, b);
  ASSERT_FALSE(product.ok());
  EXPECT_EQ(reason(product.error()), "Cannot multiply 2x3 matrix by 2x3 matrix (inner dimensions 3 != 2)");
}

TEST(CoreMatrixOps, SpecialForms) {
  const Matrix dense = Matrix::dense({{sym("a"), sym("b")}, {sym("c"), sym("d")}});
  const Matrix identity(IdentityMatrixData{2});
  struct Case {
    const char* what;
    MathResult<Matrix> actual;
    Matrix expected;
  };
  // Expected forms matter as much as values: identity plus identity must be a scalar matrix
  // holding 2, and cancelling scalars stay a scalar matrix holding 0 instead of becoming a zero
  // matrix.
  const std::vector<Case> cases = {
      {"zero plus dense", CoreMatrixOps::add(Matrix(ZeroMatrixData{2, 2}), dense), dense},
      {"identity plus dense", CoreMatrixOps::add(identity, dense),
       Matrix::dense({{Expression::add(sym("a"), num(1)), sym("b")}, {sym("c"), Expression::add(sym("d"), num(1))}})},
      {"identity plus identity", CoreMatrixOps::add(identity, identity), Matrix(ScalarMatrixData{2, num(2)})},
      {"identity plus diagonal", CoreMatrixOps::add(identity, Matrix(DiagonalMatrixData{{num(-1), num(2)}})),
       Matrix(DiagonalMatrixData{{num(0), num(3)}})},
      {"scalars cancel", CoreMatrixOps::add(Matrix(ScalarMatrixData{2, sym("x")}),
                                            Matrix(ScalarMatrixData{2, Expression::neg(sym("x"))})),
       Matrix(ScalarMatrixData{2, num(0)})},
      {"zero times dense", CoreMatrixOps::multiply(Matrix(ZeroMatrixData{2, 3}), Matrix(ZeroMatrixData{3, 4})),
       Matrix(ZeroMatrixData{2, 4})},
      {"identity times dense", CoreMatrixOps::multiply(identity, dense), dense},
      {"symbolic product stays dense",
       CoreMatrixOps::multiply(Matrix::dense({{sym("x"), num(1)}}), Matrix::dense({{num(1)}, {Expression::neg(sym("x"))}})),
       Matrix::dense({{num(0)}})},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.actual.ok()) << c.what;
    // Comparing the debug text tells storage forms apart.
    EXPECT_EQ(c.actual.value().fmt_debug(), c.expected.fmt_debug()) << c.what;
  }
}

TEST(CoreMatrixOps, HugeSpecialFormsAreRefused) {
  // A matrix of this size would have 2^80 entries, more than 64 bits can count. The second sum is
  // refused although the 2 × 2 case above needs only one stored scalar, so compact results are
  // bounded too.
  const std::uint64_t n = std::uint64_t{1} << 40;
  EXPECT_FALSE(CoreMatrixOps::add(Matrix(IdentityMatrixData{n}), Matrix(PermutationMatrixData{})).ok());
  const Matrix big_identity(IdentityMatrixData{n});
  EXPECT_FALSE(CoreMatrixOps::add(big_identity, big_identity).ok());
}

}  // namespace
