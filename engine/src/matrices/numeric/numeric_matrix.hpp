#pragma once
// The dense numeric matrix: row-major 64-bit floats. Products, determinants
// and inverses of matrices whose elements are all numbers run here instead
// of through the simplifier.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/math_error.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// Pivots and diagonal entries below this magnitude count as zero.
inline constexpr double kNumericSingularThreshold = 1e-10;
// identity and zeros refuse more elements than this, like a zero size.
inline constexpr std::uint64_t kMaxNumericMatrixElements = std::uint64_t{1} << 26;
// Products, decompositions and inverses refuse more than this many
// multiply-adds (rows · inner · columns, or n³), so every call ends in
// seconds.
inline constexpr std::uint64_t kMaxNumericMatrixWork = std::uint64_t{1} << 30;

struct NumericLUDecomposition;

class NumericMatrix {
 public:
  // ---- Construction and access
  // Fails on a zero size, then on a data length other than rows × cols.
  static MathResult<NumericMatrix> from_flat(std::uint64_t rows, std::uint64_t cols, std::vector<double> data);
  static MathResult<NumericMatrix> identity(std::uint64_t n);
  static MathResult<NumericMatrix> zeros(std::uint64_t rows, std::uint64_t cols);

  MathResult<double> get(std::uint64_t row, std::uint64_t col) const;
  // Stores the element in place; the error when out of range.
  std::optional<MathError> set(std::uint64_t row, std::uint64_t col, double value);
  std::pair<std::uint64_t, std::uint64_t> dimensions() const noexcept { return {rows_, cols_}; }
  const std::vector<double>& data() const noexcept { return data_; }

  // ---- Element-wise
  MathResult<NumericMatrix> add(const NumericMatrix& other) const;
  MathResult<NumericMatrix> sub(const NumericMatrix& other) const;
  NumericMatrix negate() const;
  NumericMatrix scalar_mul(double s) const;
  NumericMatrix transpose() const;
  bool is_square() const noexcept { return rows_ == cols_; }
  // Square, and no mirrored pair differs by more than 1e-10.
  bool is_symmetric() const noexcept;
  // Exact: equal shapes and every pair of elements equal under ==.
  bool operator==(const NumericMatrix& other) const noexcept;

  // ---- Linear algebra
  MathResult<NumericMatrix> multiply(const NumericMatrix& other) const;
  // Partial pivoting; fails when not square, a pivot is below 1e-10, an
  // element is infinite or NaN, or an entry of the factors leaves the
  // doubles.
  MathResult<NumericLUDecomposition> lu_decomposition() const;
  // The same with pivots down to `smallest_pivot` (its error names that
  // bound); with 0 it takes every pivot but 0.
  MathResult<NumericLUDecomposition> lu_decomposition_down_to(double smallest_pivot) const;
  // A singular matrix has determinant 0.0. 1 × 1 and 2 × 2 matrices give
  // the IEEE value of their formula; larger ones refuse an infinite or NaN
  // element ("Element (i, j) is not a finite double") and give ±∞ only for
  // a determinant beyond the doubles.
  MathResult<double> determinant() const;
  // Fails as lu_decomposition, and when an entry leaves the doubles.
  MathResult<NumericMatrix> inverse() const;

  // ---- Conversions with the symbolic matrix
  // At least one row and column, every element a number.
  static bool can_convert_matrix(const Matrix& m);
  static std::optional<NumericMatrix> try_from_matrix(const Matrix& m);
  static bool can_convert(const Expression& e);
  static std::optional<NumericMatrix> try_from_expression(const Expression& e);
  // Dense Float elements, put into normal form.
  Matrix to_matrix() const;
  Expression to_expression() const;

  double at(std::uint64_t row, std::uint64_t col) const noexcept { return data_[row * cols_ + col]; }
  double& at(std::uint64_t row, std::uint64_t col) noexcept { return data_[row * cols_ + col]; }

 private:
  NumericMatrix(std::uint64_t rows, std::uint64_t cols, std::vector<double> data)
      : data_(std::move(data)), rows_(rows), cols_(cols) {}

  // Element by element with a matrix of the same shape; `verb` names the
  // operation in the error text.
  template <class Op>
  MathResult<NumericMatrix> combine(const NumericMatrix& other, const char* operation, const char* verb,
                                    Op op) const;

  std::vector<double> data_;
  std::uint64_t rows_;
  std::uint64_t cols_;
};

// P·A = L·U, where row i of P·A is row permutation[i] of A.
struct NumericLUDecomposition {
  NumericMatrix l;
  NumericMatrix u;
  std::vector<std::uint64_t> permutation;
  std::uint64_t swap_count;

  // The product of the diagonal of u, negated for an odd swap_count: the
  // determinant of A, ±∞ only where it lies beyond the doubles.
  double determinant() const;
  // A⁻¹ by one forward and one backward substitution per column of P; a
  // diagonal element of magnitude below `smallest_pivot` fails ("Near-zero
  // diagonal element at position {i}"), as does a solution beyond the
  // doubles.
  MathResult<NumericMatrix> inverse(double smallest_pivot) const;
};

}  // namespace quorvane::matrices
