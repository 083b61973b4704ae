#include <algorithm>

#include "matrices/matrix_size.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/numeric_matrix.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// Products with all three sizes at least this large run block-wise.
constexpr u64 kBlockedProductMinSize = 128;
constexpr u64 kProductBlock = 64;

// Rows [i0, i1) of a (m × k) times columns [j0, j1) of b (k × p), inner
// index [q0, q1), accumulated into c; each c(i, j) receives its terms in
// increasing inner index.
void accumulate_block(const double* a, const double* b, double* c, u64 k, u64 p, u64 i0, u64 i1, u64 q0, u64 q1,
                      u64 j0, u64 j1) {
  for (u64 i = i0; i < i1; ++i)
    for (u64 q = q0; q < q1; ++q) {
      const double aiq = a[i * k + q];
      for (u64 j = j0; j < j1; ++j) c[i * p + j] = b[q * p + j] * aiq + c[i * p + j];
    }
}

}  // namespace

MathResult<NumericMatrix> NumericMatrix::multiply(const NumericMatrix& other) const {
  const u64 m = rows_, k = cols_, p = other.cols_;
  if (k != other.rows_)
    return numeric_errors::domain("NumericMatrix::multiply", Expression::integer(0),
                                  "Cannot multiply " + shape_text(m, k) + " matrix with " +
                                      shape_text(other.rows_, p) +
                                      " matrix: inner dimensions must match");
  if (!bounded_product({m, k, p}, kMaxNumericMatrixWork)) return numeric_errors::too_large("NumericMatrix::multiply", m);
  std::vector<double> c(m * p, 0.0);
  const double* a = data_.data();
  const double* b = other.data_.data();
  if (m < kBlockedProductMinSize || k < kBlockedProductMinSize || p < kBlockedProductMinSize) {
    accumulate_block(a, b, c.data(), k, p, 0, m, 0, k, 0, p);
  } else {
    for (u64 i0 = 0; i0 < m; i0 += kProductBlock)
      for (u64 j0 = 0; j0 < p; j0 += kProductBlock)
        for (u64 q0 = 0; q0 < k; q0 += kProductBlock)
          accumulate_block(a, b, c.data(), k, p, i0, std::min(m, i0 + kProductBlock), q0,
                           std::min(k, q0 + kProductBlock), j0, std::min(p, j0 + kProductBlock));
  }
  return NumericMatrix(m, p, std::move(c));
}

}  // namespace quorvane::matrices
