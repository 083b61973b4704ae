#include "matrices/numeric/symmetric_eigen.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "matrices/matrix_size.hpp"
#include "matrices/numeric/jacobi_svd.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/numeric/scale_exponent.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// The rotation in the plane (p, q) that zeros a(p, q), applied to a from
// both sides and to the columns of v.
void rotate(u64 n, std::vector<double>& a, std::vector<double>& v, u64 p, u64 q) {
  const double apq = a[p * n + q];
  const double theta = (a[q * n + q] - a[p * n + p]) / (2.0 * apq);
  const double t = (theta >= 0.0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
  const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
  for (u64 k = 0; k < n; ++k) {  // columns p and q
    const double x = a[k * n + p], y = a[k * n + q];
    a[k * n + p] = c * x - s * y;
    a[k * n + q] = s * x + c * y;
  }
  for (u64 k = 0; k < n; ++k) {  // rows p and q
    const double x = a[p * n + k], y = a[q * n + k];
    a[p * n + k] = c * x - s * y;
    a[q * n + k] = s * x + c * y;
  }
  a[p * n + q] = a[q * n + p] = 0.0;
  for (u64 k = 0; k < n; ++k) {
    const double x = v[k * n + p], y = v[k * n + q];
    v[k * n + p] = c * x - s * y;
    v[k * n + q] = s * x + c * y;
  }
}

}  // namespace

std::optional<SymmetricEigen> symmetric_eigen(u64 n, const std::vector<double>& input) {
  // Each sweep rotates n²/2 pairs over 3n entries each.
  if (n == 0 || !bounded_product({n, n, n, 2, kMaxJacobiSweeps}, kMaxNumericMatrixWork)) return std::nullopt;
  // Scaled by a power of two to a largest element near 1, so that no square
  // leaves the doubles; the eigenvalues scale back.
  const std::optional<int> scale = scale_exponent(input);
  if (!scale) return std::nullopt;
  const int shift = *scale;
  std::vector<double> a(n * n);
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) a[i * n + j] = std::ldexp(input[std::min(i, j) * n + std::max(i, j)], -shift);
  std::vector<double> v(n * n, 0.0);
  for (u64 i = 0; i < n; ++i) v[i * n + i] = 1.0;
  // An element below 2^-60 of the norm moves no eigenvalue or eigenvector
  // within the doubles: it is dropped rather than rotated away.
  double total = 0.0;
  for (double x : a) total += x * x;
  const double negligible = 0x1p-60 * std::sqrt(total);
  for (int sweep = 0;; ++sweep) {
    bool rotated = false;
    for (u64 p = 0; p < n; ++p)
      for (u64 q = p + 1; q < n; ++q) {
        if (std::fabs(a[p * n + q]) <= negligible) {
          a[p * n + q] = a[q * n + p] = 0.0;
          continue;
        }
        if (sweep == kMaxJacobiSweeps) return std::nullopt;
        rotate(n, a, v, p, q);
        rotated = true;
      }
    if (!rotated) break;
  }
  std::vector<u64> order(n);
  std::iota(order.begin(), order.end(), u64{0});
  std::stable_sort(order.begin(), order.end(), [&](u64 x, u64 y) { return a[x * n + x] > a[y * n + y]; });
  SymmetricEigen out{std::vector<double>(n), std::vector<double>(n * n)};
  for (u64 k = 0; k < n; ++k) {
    out.values[k] = std::ldexp(a[order[k] * n + order[k]], shift);
    if (!std::isfinite(out.values[k])) return std::nullopt;
    for (u64 i = 0; i < n; ++i) out.vectors[i * n + k] = v[i * n + order[k]];
  }
  return out;
}

}  // namespace quorvane::matrices
