/*
 * Holds a dense row-major matrix of doubles and its checked construction, element access,
 * elementwise arithmetic, transpose and comparisons. The factories settle shape and element count
 * before a matrix exists, and the flat loops further down rely on that count being rows × cols.
 * Failures come back as error values, and operations that cannot fail on a valid matrix return a
 * plain result.
 */
#include "matrices/numeric/numeric_matrix.hpp"

#include <cmath>
#include <string>

#include "matrices/count_expression.hpp"
#include "matrices/matrix_size.hpp"
#include "matrices/numeric/numeric_errors.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;
namespace err = numeric_errors;

// rows × cols when both are positive and the count stays within the bound;
// otherwise the error of the factory that names which of the two failed. A
// size beyond the signed 64-bit range is a negative size from JavaScript.
MathResult<u64> allocatable_count(const char* operation, const char* not_positive, u64 rows, u64 cols) {
  // 2^63 is the first value that reads as negative in signed form, hence the >= below: a −1 that
  // arrives as 2^64 − 1 is reported as not positive, not as too large.
  constexpr u64 kLargestSigned = u64{1} << 63;
  if (rows == 0 || cols == 0 || rows >= kLargestSigned || cols >= kLargestSigned)
    return err::domain(operation, Expression::integer(0), not_positive);
  if (const std::optional<u64> count = bounded_product({rows, cols}, kMaxNumericMatrixElements)) return *count;
  // Both factors are below 2^63 here, so the 128-bit product is exact; in 64 bits 2^40 × 2^40
  // would wrap to 0 and the error would carry a wrong count.
  return err::domain(operation, count_expression(static_cast<u128>(rows) * cols),
                     "Matrix dimensions " + shape_text(rows, cols) + " exceed the limit of " +
                         std::to_string(kMaxNumericMatrixElements) + " elements");
}

// The error value is the flat index row × cols + col in 64-bit arithmetic
// that wraps around, read as signed: (−1, 0) of a 2 × 2 matrix gives −2.
MathError out_of_bounds(const char* operation, u64 row, u64 col, u64 rows, u64 cols) {
  return err::domain(operation, Expression::integer(static_cast<std::int64_t>(row * cols + col)),
                     "Index (" + std::to_string(row) + ", " + std::to_string(col) + ") out of bounds for " +
                         shape_text(rows, cols) + " matrix");
}

// Applies f to the elements in flat order and keeps the shape. The result is dereferenced
// unchecked because `out` has the element count of m, which already matches its dimensions.
template <class F>
NumericMatrix map_elements(const NumericMatrix& m, F f) {
  std::vector<double> out(m.data().size());
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = f(m.data()[k]);
  const auto [rows, cols] = m.dimensions();
  return *NumericMatrix::from_flat(rows, cols, std::move(out));
}

}  // namespace

MathResult<NumericMatrix> NumericMatrix::from_flat(u64 rows, u64 cols, std::vector<double> data) {
  if (rows == 0 || cols == 0)
    return err::domain("NumericMatrix::from_flat", Expression::integer(0), "Matrix dimensions must be positive");
  u64 count;
  // The overflow test comes first: 2^32 × 2^32 wraps to 0 and would otherwise match an empty
  // vector.
  if (__builtin_mul_overflow(rows, cols, &count) || count != data.size())
    return err::domain("NumericMatrix::from_flat", count_expression(data.size()),
                       "Data length " + std::to_string(data.size()) + " does not match dimensions " +
                           shape_text(rows, cols));
  return NumericMatrix(rows, cols, std::move(data));
}

MathResult<NumericMatrix> NumericMatrix::identity(u64 n) {
  MathResult<u64> count = allocatable_count("NumericMatrix::identity", "Matrix dimension must be positive", n, n);
  if (!count) return std::move(count).error();
  NumericMatrix m(n, n, std::vector<double>(*count, 0.0));
  for (u64 i = 0; i < n; ++i) m.at(i, i) = 1.0;
  return m;
}

MathResult<NumericMatrix> NumericMatrix::zeros(u64 rows, u64 cols) {
  MathResult<u64> count = allocatable_count("NumericMatrix::zeros", "Matrix dimensions must be positive", rows, cols);
  if (!count) return std::move(count).error();
  return NumericMatrix(rows, cols, std::vector<double>(*count, 0.0));
}

MathResult<double> NumericMatrix::get(u64 row, u64 col) const {
  // Row and column are checked separately because a flat index would hide a bad column: (0, 3) of
  // a 2 × 3 matrix is flat index 3, the place of (1, 0). Being unsigned, a negative index fails
  // the same comparison.
  if (row >= rows_ || col >= cols_) return out_of_bounds("NumericMatrix::get", row, col, rows_, cols_);
  return at(row, col);
}

// An empty result means the value was stored; on an error the matrix is unchanged. The value
// itself is not examined, so NaN and infinities can enter here.
std::optional<MathError> NumericMatrix::set(u64 row, u64 col, double value) {
  if (row >= rows_ || col >= cols_) return out_of_bounds("NumericMatrix::set", row, col, rows_, cols_);
  at(row, col) = value;
  return std::nullopt;
}

MathResult<NumericMatrix> NumericMatrix::add(const NumericMatrix& other) const {
  return combine(other, "NumericMatrix::add", "add", [](double a, double b) { return a + b; });
}

MathResult<NumericMatrix> NumericMatrix::sub(const NumericMatrix& other) const {
  return combine(other, "NumericMatrix::sub", "subtract", [](double a, double b) { return a - b; });
}

// Shared body of add and sub. The shapes must agree, not just the counts: 2 × 3 and 3 × 2 are
// refused although both hold six elements. `op` receives the element of this matrix first, which
// subtraction depends on; `verb` only words the message.
template <class Op>
MathResult<NumericMatrix> NumericMatrix::combine(const NumericMatrix& other, const char* operation, const char* verb,
                                                 Op op) const {
  if (rows_ != other.rows_ || cols_ != other.cols_)
    return err::domain(operation, Expression::integer(0),
                       std::string("Cannot ") + verb + " matrices with different dimensions: " +
                           shape_text(rows_, cols_) + " and " + shape_text(other.rows_, other.cols_));
  NumericMatrix out = *this;
  for (std::size_t k = 0; k < data_.size(); ++k) out.data_[k] = op(data_[k], other.data_[k]);
  return out;
}

// Flips the sign of zeros too: 0.0 becomes −0.0, which operator== still counts as equal.
NumericMatrix NumericMatrix::negate() const {
  return map_elements(*this, [](double v) { return -v; });
}

NumericMatrix NumericMatrix::scalar_mul(double s) const {
  return map_elements(*this, [s](double v) { return v * s; });
}

NumericMatrix NumericMatrix::transpose() const {
  NumericMatrix out(cols_, rows_, std::vector<double>(data_.size()));
  // Element (0, 2) of a 2 × 3 matrix, flat index 2, lands at (2, 0) of the 3 × 2 result, flat
  // index 4.
  for (u64 i = 0; i < rows_; ++i)
    for (u64 j = 0; j < cols_; ++j) out.at(j, i) = at(i, j);
  return out;
}

bool NumericMatrix::is_symmetric() const noexcept {
  if (!is_square()) return false;
  // Each pair is compared once, above the diagonal. The tolerance is absolute, so it does not grow
  // with the entries: 1 and 1 + 1e-11 match, 1e12 and 1e12 + 0.001 do not.
  for (u64 i = 0; i < rows_; ++i)
    for (u64 j = i + 1; j < cols_; ++j)
      if (std::fabs(at(i, j) - at(j, i)) > 1e-10) return false;
  return true;
}

bool NumericMatrix::operator==(const NumericMatrix& other) const noexcept {
  if (rows_ != other.rows_ || cols_ != other.cols_ || data_.size() != other.data_.size()) return false;
  // Exact comparison with no tolerance, unlike is_symmetric. A matrix holding a NaN is unequal
  // even to itself.
  for (std::size_t k = 0; k < data_.size(); ++k)
    if (!(data_[k] == other.data_[k])) return false;
  return true;
}

}  // namespace quorvane::matrices
