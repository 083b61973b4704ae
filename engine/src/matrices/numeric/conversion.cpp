/*
 * Converts between symbolic matrices and flat row-major doubles. Conversion to doubles is all or
 * nothing: an empty shape, too many elements or one non-number element yields none, and the
 * expression overloads add only a kind check.
 */
#include "matrices/numeric/numeric_matrix.hpp"

#include "matrices/matrix_size.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// rows × cols when both are positive and a dense copy is within the bound.
std::optional<u64> convertible_count(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  if (rows == 0 || cols == 0) return std::nullopt;
  return bounded_product({rows, cols}, kMaxDenseMatrixElements);
}

}  // namespace

// Performs the full conversion and discards it, so a caller that needs the values should call
// try_from_matrix once and test its result.
bool NumericMatrix::can_convert_matrix(const Matrix& m) { return try_from_matrix(m).has_value(); }

std::optional<NumericMatrix> NumericMatrix::try_from_matrix(const Matrix& m) {
  // Settled before the reserve, so an oversized matrix is refused without allocating or reading
  // elements.
  const std::optional<u64> count = convertible_count(m);
  if (!count) return std::nullopt;
  const auto [rows, cols] = m.dimensions();
  std::vector<double> data;
  data.reserve(*count);
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j) {
      const Expression e = m.get_element(i, j);
      if (!e.is_number()) return std::nullopt;
      data.push_back(e.number().to_float());
    }
  MathResult<NumericMatrix> built = from_flat(rows, cols, std::move(data));
  if (!built) return std::nullopt;
  return std::move(built).value();
}

bool NumericMatrix::can_convert(const Expression& e) {
  // The kind is tested first, so matrix_data is reached only for a matrix.
  return e.kind() == ExprKind::Matrix && can_convert_matrix(e.matrix_data());
}

std::optional<NumericMatrix> NumericMatrix::try_from_expression(const Expression& e) {
  if (e.kind() != ExprKind::Matrix) return std::nullopt;
  return try_from_matrix(e.matrix_data());
}

Matrix NumericMatrix::to_matrix() const {
  std::vector<std::vector<Expression>> rows(rows_);
  for (u64 i = 0; i < rows_; ++i) {
    rows[i].reserve(cols_);
    for (u64 j = 0; j < cols_; ++j) rows[i].push_back(Expression::floating(at(i, j)));
  }
  // The normal form may take a nonzero float below 1e-10 for zero, so a round trip need not keep
  // tiny values.
  return Matrix::dense(std::move(rows)).optimize();
}

Expression NumericMatrix::to_expression() const { return Expression::matrix(to_matrix()); }

}  // namespace quorvane::matrices
