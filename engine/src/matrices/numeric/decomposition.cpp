#include <cmath>
#include <numeric>

#include "matrices/count_expression.hpp"
#include "matrices/matrix_size.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/numeric_matrix.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// n³ within the work bound.
bool cubic_work_fits(u64 n) { return bounded_product({n, n, n}, kMaxNumericMatrixWork).has_value(); }

}  // namespace

MathResult<NumericLUDecomposition> NumericMatrix::lu_decomposition() const {
  if (!is_square())
    return numeric_errors::domain("LU decomposition", count_expression(rows_), "LU decomposition requires square matrix");
  if (!cubic_work_fits(rows_)) return numeric_errors::too_large("LU decomposition", rows_);
  const u64 n = rows_;
  NumericLUDecomposition lu{*identity(n), *this, std::vector<u64>(n), 0};
  std::iota(lu.permutation.begin(), lu.permutation.end(), u64{0});
  NumericMatrix& l = lu.l;
  NumericMatrix& u = lu.u;
  for (u64 t = 0; t < n; ++t) {
    u64 pivot = t;
    double best = 0.0;
    for (u64 r = t; r < n; ++r)
      if (std::fabs(u.at(r, t)) > best) {
        best = std::fabs(u.at(r, t));
        pivot = r;
      }
    if (best < kNumericSingularThreshold)
      return numeric_errors::domain("LU decomposition", Expression::floating(best),
                                    "Matrix is singular or nearly singular (pivot " + numeric_errors::float_text(best) +
                                        " < " + numeric_errors::float_text(kNumericSingularThreshold) + ")");
    if (pivot != t) {
      for (u64 j = 0; j < n; ++j) std::swap(u.at(t, j), u.at(pivot, j));
      for (u64 j = 0; j < t; ++j) std::swap(l.at(t, j), l.at(pivot, j));
      std::swap(lu.permutation[t], lu.permutation[pivot]);
      ++lu.swap_count;
    }
    for (u64 k = t + 1; k < n; ++k) {
      const double factor = u.at(k, t) / u.at(t, t);
      l.at(k, t) = factor;
      for (u64 j = t; j < n; ++j) u.at(k, j) -= u.at(t, j) * factor;
    }
  }
  return lu;
}

MathResult<double> NumericMatrix::determinant() const {
  if (!is_square())
    return numeric_errors::domain("determinant", count_expression(rows_), "Determinant requires square matrix");
  if (rows_ == 1) return data_[0];
  if (rows_ == 2) return (data_[0] * data_[3]) - (data_[1] * data_[2]);
  MathResult<NumericLUDecomposition> lu = lu_decomposition();
  if (!lu) {
    const auto* failure = lu.error().get_if<math_errors::DomainError>();
    if (failure && failure->value.is_float()) return 0.0;  // a pivot below the threshold
    return std::move(lu).error();
  }
  double product = 1.0;
  for (u64 i = 0; i < rows_; ++i) product *= lu->u.at(i, i);
  return lu->swap_count % 2 == 1 ? -product : product;
}

}  // namespace quorvane::matrices
