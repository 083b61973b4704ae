/*
 * Checks that a matrix reads the same elements whichever compact form stores it, and that
 * rewriting picks the expected form. Elements are read one at a time through get_element, so
 * packed layouts can be compared with rows written out in full. Other tests pass dense or diagonal
 * input through optimize and compare the resulting form, then change elements and swap rows.
 * Matrix equality here takes the storage form into account, so each expected value must name the
 * right form as well as the right elements.
 */
#include <gtest/gtest.h>

#include "core/expression.hpp"
#include "core/matrix.hpp"
#include "shared/builders.hpp"

using namespace quorvane;

namespace {

using test_support::num;
using test_support::sym;

// Expands the top-left n by n block through get_element, so entries that the form does not store
// are checked too.
std::vector<std::vector<Expression>> read_all(const Matrix& m, std::uint64_t n) {
  std::vector<std::vector<Expression>> rows(n);
  for (std::uint64_t i = 0; i < n; ++i)
    for (std::uint64_t j = 0; j < n; ++j) rows[i].push_back(m.get_element(i, j));
  return rows;
}

TEST(MatrixAccess, PackedLayouts) {
  const std::vector<Expression> list{sym("a"), sym("b"), sym("c"), sym("d"), sym("e"), sym("f")};
  const Expression z = num(0);
  using Rows = std::vector<std::vector<Expression>>;
  // The upper triangle is listed row by row from the diagonal: row 0 takes a, b, c, so element
  // (1,1) is the fourth item, d.
  EXPECT_EQ(read_all(Matrix(UpperTriangularMatrixData{3, list}), 3),
            (Rows{{sym("a"), sym("b"), sym("c")}, {z, sym("d"), sym("e")}, {z, z, sym("f")}}));
  // The lower triangle is listed row by row up to the diagonal: rows 0 and 1 take three items, so
  // (2,0) is d.
  EXPECT_EQ(read_all(Matrix(LowerTriangularMatrixData{3, list}), 3),
            (Rows{{sym("a"), z, z}, {sym("b"), sym("c"), z}, {sym("d"), sym("e"), sym("f")}}));
  // Symmetric storage uses the upper order, and an element below the diagonal reads its mirror:
  // (2,0) gives c, as (0,2) does.
  EXPECT_EQ(read_all(Matrix(SymmetricMatrixData{3, list}), 3),
            (Rows{{sym("a"), sym("b"), sym("c")}, {sym("b"), sym("d"), sym("e")}, {sym("c"), sym("e"), sym("f")}}));
  // A 2 by 2 triangle needs three items; the missing third one reads as zero.
  EXPECT_TRUE(Matrix(UpperTriangularMatrixData{2, {sym("a"), sym("b")}}).get_element(1, 1) == z);
}

TEST(MatrixAccess, SpecialForms) {
  const Matrix id(IdentityMatrixData{3});
  EXPECT_TRUE(id.get_element(1, 1) == num(1));
  EXPECT_TRUE(id.get_element(1, 2) == num(0));
  // An index outside the matrix reads as zero, even on the extended diagonal.
  EXPECT_TRUE(id.get_element(5, 5) == num(0));
  const Matrix p(PermutationMatrixData{{1, 0}});
  EXPECT_TRUE(p.get_element(0, 1) == num(1));
  EXPECT_TRUE(p.get_element(1, 0) == num(1));
  EXPECT_TRUE(p.get_element(0, 0) == num(0));
  // A row whose target column lies outside the matrix has no one in it.
  EXPECT_TRUE(Matrix(PermutationMatrixData{{5}}).get_element(0, 0) == num(0));
  // The index is in range here, but the packed offset for such a size exceeds 64 bits, and the
  // element must still read as zero.
  EXPECT_TRUE(Matrix(UpperTriangularMatrixData{UINT64_MAX, {}}).get_element(UINT64_MAX - 1, UINT64_MAX - 1) == num(0));
}

TEST(MatrixNormalForm, Dense) {
  // A floating zero counts as zero, yet a diagonal of floating 1.0 becomes a scalar matrix and not
  // the identity, which keeps the inexact number. Ones on the diagonal of a 2 by 3 matrix stay
  // dense, since it is not square.
  const std::pair<std::vector<std::vector<Expression>>, Matrix> cases[] = {
      {{{num(0), Expression::floating(0.0)}, {num(0), num(0)}}, Matrix(ZeroMatrixData{2, 2})},
      {{{num(1), num(0)}, {num(0), num(1)}}, Matrix(IdentityMatrixData{2})},
      {{{num(2), num(0)}, {num(0), num(2)}}, Matrix(ScalarMatrixData{2, num(2)})},
      {{{num(2), num(0)}, {num(0), num(3)}}, Matrix(DiagonalMatrixData{{num(2), num(3)}})},
      {{{num(1), num(2)}, {num(0), num(1)}}, Matrix::dense({{num(1), num(2)}, {num(0), num(1)}})},
      {{{num(1), num(0), num(0)}, {num(0), num(1), num(0)}},
       Matrix::dense({{num(1), num(0), num(0)}, {num(0), num(1), num(0)}})},
      {{}, Matrix(ZeroMatrixData{0, 0})},
      {{{sym("x")}}, Matrix(ScalarMatrixData{1, sym("x")})},
      {{{Expression::floating(1.0), num(0)}, {num(0), Expression::floating(1.0)}},
       Matrix(ScalarMatrixData{2, Expression::floating(1.0)})},
  };
  for (const auto& [rows, expected] : cases) {
    EXPECT_TRUE(Matrix::dense(rows).optimize() == expected) << expected.fmt_debug();
  }
}

TEST(MatrixNormalForm, Diagonal) {
  EXPECT_TRUE(Matrix(DiagonalMatrixData{{}}).optimize() == Matrix(IdentityMatrixData{0}));
  EXPECT_TRUE(Matrix(DiagonalMatrixData{{num(0), Expression::floating(1e-11)}}).optimize() ==
              Matrix(ZeroMatrixData{2, 2}));
  EXPECT_TRUE(Matrix(DiagonalMatrixData{{sym("x"), sym("x")}}).optimize() == Matrix(ScalarMatrixData{2, sym("x")}));
  // The bound is strict and applies to the magnitude: 1e-10 is kept, while 1e-11 of either sign is
  // zero.
  EXPECT_FALSE(is_numeric_zero(Expression::floating(1e-10)));
  EXPECT_TRUE(is_numeric_zero(Expression::floating(-1e-11)));
  // Building a matrix expression already normalizes, with no call to optimize.
  EXPECT_TRUE(Expression::matrix({{num(0), num(0)}}).matrix_data().form() == MatrixForm::Zero);
}

TEST(MatrixRebuild, SetElementAndSwapRows) {
  const Matrix id(IdentityMatrixData{2});
  EXPECT_TRUE(id.set_element(1, 1, sym("y")) == Matrix(DiagonalMatrixData{{num(1), sym("y")}}));
  EXPECT_TRUE(id.set_element(1, 1, num(1)) == id);
  // Writing outside the matrix leaves it unchanged.
  EXPECT_TRUE(id.set_element(5, 0, sym("y")) == id);
  EXPECT_TRUE(id.swap_rows(0, 1) == Matrix::dense({{num(0), num(1)}, {num(1), num(0)}}));
  EXPECT_TRUE(id.swap_rows(0, 0) == id);
  // Equal elements in different forms do not compare equal.
  EXPECT_FALSE(id == Matrix::dense({{num(1), num(0)}, {num(0), num(1)}}));
  EXPECT_FALSE(Matrix(ScalarMatrixData{2, num(1)}) == id);
}

}  // namespace
