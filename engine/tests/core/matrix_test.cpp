#include <gtest/gtest.h>

#include "core/expression.hpp"
#include "matrices/unified/matrix.hpp"

using namespace quorvane;

namespace {

Expression I(std::int64_t v) { return Expression::integer(v); }
Expression S(const char* n) { return Expression::symbol(n); }

std::vector<std::vector<Expression>> read_all(const Matrix& m, std::uint64_t n) {
  std::vector<std::vector<Expression>> rows(n);
  for (std::uint64_t i = 0; i < n; ++i)
    for (std::uint64_t j = 0; j < n; ++j) rows[i].push_back(m.get_element(i, j));
  return rows;
}

TEST(MatrixAccess, PackedLayouts) {
  const std::vector<Expression> list{S("a"), S("b"), S("c"), S("d"), S("e"), S("f")};
  const Expression z = I(0);
  using Rows = std::vector<std::vector<Expression>>;
  EXPECT_EQ(read_all(Matrix(UpperTriangularMatrixData{3, list}), 3),
            (Rows{{S("a"), S("b"), S("c")}, {z, S("d"), S("e")}, {z, z, S("f")}}));
  EXPECT_EQ(read_all(Matrix(LowerTriangularMatrixData{3, list}), 3),
            (Rows{{S("a"), z, z}, {S("b"), S("c"), z}, {S("d"), S("e"), S("f")}}));
  EXPECT_EQ(read_all(Matrix(SymmetricMatrixData{3, list}), 3),
            (Rows{{S("a"), S("b"), S("c")}, {S("b"), S("d"), S("e")}, {S("c"), S("e"), S("f")}}));
  EXPECT_TRUE(Matrix(UpperTriangularMatrixData{2, {S("a"), S("b")}}).get_element(1, 1) == z);
}

TEST(MatrixAccess, SpecialForms) {
  const Matrix id(IdentityMatrixData{3});
  EXPECT_TRUE(id.get_element(1, 1) == I(1));
  EXPECT_TRUE(id.get_element(1, 2) == I(0));
  EXPECT_TRUE(id.get_element(5, 5) == I(0));
  const Matrix p(PermutationMatrixData{{1, 0}});
  EXPECT_TRUE(p.get_element(0, 1) == I(1));
  EXPECT_TRUE(p.get_element(1, 0) == I(1));
  EXPECT_TRUE(p.get_element(0, 0) == I(0));
  EXPECT_TRUE(Matrix(PermutationMatrixData{{5}}).get_element(0, 0) == I(0));
  EXPECT_TRUE(Matrix(UpperTriangularMatrixData{UINT64_MAX, {}}).get_element(UINT64_MAX - 1, UINT64_MAX - 1) == I(0));
}

TEST(MatrixNormalForm, Dense) {
  const std::pair<std::vector<std::vector<Expression>>, Matrix> cases[] = {
      {{{I(0), Expression::floating(0.0)}, {I(0), I(0)}}, Matrix(ZeroMatrixData{2, 2})},
      {{{I(1), I(0)}, {I(0), I(1)}}, Matrix(IdentityMatrixData{2})},
      {{{I(2), I(0)}, {I(0), I(2)}}, Matrix(ScalarMatrixData{2, I(2)})},
      {{{I(2), I(0)}, {I(0), I(3)}}, Matrix(DiagonalMatrixData{{I(2), I(3)}})},
      {{{I(1), I(2)}, {I(0), I(1)}}, Matrix::dense({{I(1), I(2)}, {I(0), I(1)}})},
      {{{I(1), I(0), I(0)}, {I(0), I(1), I(0)}}, Matrix::dense({{I(1), I(0), I(0)}, {I(0), I(1), I(0)}})},
      {{}, Matrix(ZeroMatrixData{0, 0})},
      {{{S("x")}}, Matrix(ScalarMatrixData{1, S("x")})},
      {{{Expression::floating(1.0), I(0)}, {I(0), Expression::floating(1.0)}},
       Matrix(ScalarMatrixData{2, Expression::floating(1.0)})},
  };
  for (const auto& [rows, expected] : cases) {
    EXPECT_TRUE(Matrix::dense(rows).optimize() == expected) << expected.fmt_debug();
  }
}

TEST(MatrixNormalForm, Diagonal) {
  EXPECT_TRUE(Matrix(DiagonalMatrixData{{}}).optimize() == Matrix(IdentityMatrixData{0}));
  EXPECT_TRUE(Matrix(DiagonalMatrixData{{I(0), Expression::floating(1e-11)}}).optimize() ==
              Matrix(ZeroMatrixData{2, 2}));
  EXPECT_TRUE(Matrix(DiagonalMatrixData{{S("x"), S("x")}}).optimize() == Matrix(ScalarMatrixData{2, S("x")}));
  EXPECT_FALSE(is_numeric_zero(Expression::floating(1e-10)));
  EXPECT_TRUE(is_numeric_zero(Expression::floating(-1e-11)));
  EXPECT_TRUE(Expression::matrix({{I(0), I(0)}}).matrix_data().form() == MatrixForm::Zero);
}

TEST(MatrixRebuild, SetElementAndSwapRows) {
  const Matrix id(IdentityMatrixData{2});
  EXPECT_TRUE(id.set_element(1, 1, S("y")) == Matrix(DiagonalMatrixData{{I(1), S("y")}}));
  EXPECT_TRUE(id.set_element(1, 1, I(1)) == id);
  EXPECT_TRUE(id.set_element(5, 0, S("y")) == id);
  EXPECT_TRUE(id.swap_rows(0, 1) == Matrix::dense({{I(0), I(1)}, {I(1), I(0)}}));
  EXPECT_TRUE(id.swap_rows(0, 0) == id);
  EXPECT_FALSE(id == Matrix::dense({{I(1), I(0)}, {I(0), I(1)}}));
  EXPECT_FALSE(Matrix(ScalarMatrixData{2, I(1)}) == id);
}

}  // namespace
