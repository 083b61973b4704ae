#include "matrices/numeric/jacobi_svd.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "matrices/matrix_size.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/numeric/scale_exponent.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

double dot(const double* a, const double* b, u64 n) {
  double s = 0.0;
  for (u64 i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

void rotate(double* a, double* b, u64 n, double c, double s) {
  for (u64 i = 0; i < n; ++i) {
    const double x = a[i];
    const double y = b[i];
    a[i] = c * x - s * y;
    b[i] = s * x + c * y;
  }
}

// Rows of `w` (count × len) made orthonormal where they are zero: each zero
// row becomes the unit vector, orthogonalised against the others, that
// keeps most of its length.
void complete_orthonormal(std::vector<double>& w, u64 count, u64 len, const std::vector<bool>& missing) {
  for (u64 r = 0; r < count; ++r) {
    if (!missing[r]) continue;
    double best_norm = -1.0;
    std::vector<double> best;
    for (u64 e = 0; e < len; ++e) {
      std::vector<double> v(len, 0.0);
      v[e] = 1.0;
      for (int pass = 0; pass < 2; ++pass)
        for (u64 o = 0; o < count; ++o) {
          if (o == r || (missing[o] && o > r)) continue;
          const double* q = &w[o * len];
          const double d = dot(v.data(), q, len);
          for (u64 i = 0; i < len; ++i) v[i] -= d * q[i];
        }
      const double norm = std::sqrt(dot(v.data(), v.data(), len));
      if (norm > best_norm) {
        best_norm = norm;
        best = std::move(v);
      }
    }
    for (u64 i = 0; i < len; ++i) w[r * len + i] = best[i] / best_norm;
  }
}

// One-sided Jacobi on the rows of w (n rows of length m): afterwards the
// rows are mutually orthogonal, and v (n × n) holds the same rotations.
// Columns whose squared norm is below `negligible` count as zero and are
// not rotated (rounding would keep them turning forever).
bool orthogonalise(std::vector<double>& w, std::vector<double>& v, u64 n, u64 m, double negligible) {
  u64 work = 0;
  for (int sweep = 0; sweep < kMaxJacobiSweeps; ++sweep) {
    bool rotated = false;
    for (u64 p = 0; p + 1 < n; ++p)
      for (u64 q = p + 1; q < n; ++q) {
        double* wp = &w[p * m];
        double* wq = &w[q * m];
        const double alpha = dot(wp, wp, m);
        const double beta = dot(wq, wq, m);
        const double gamma = dot(wp, wq, m);
        work += 3 * m;
        if (alpha <= negligible || beta <= negligible) continue;
        if (gamma == 0.0 || std::fabs(gamma) <= 1e-15 * std::sqrt(alpha * beta)) continue;
        const double zeta = (beta - alpha) / (2.0 * gamma);
        const double t = std::copysign(1.0, zeta) / (std::fabs(zeta) + std::sqrt(1.0 + zeta * zeta));
        const double c = 1.0 / std::sqrt(1.0 + t * t);
        const double s = c * t;
        rotate(wp, wq, m, c, s);
        rotate(&v[p * n], &v[q * n], n, c, s);
        work += 2 * (m + n);
        rotated = true;
        if (work > kMaxNumericMatrixWork) return false;
      }
    if (!rotated) return true;
  }
  return false;
}

}  // namespace

std::optional<ThinSvd> jacobi_svd(u64 rows, u64 cols, const std::vector<double>& data) {
  if (rows == 0 || cols == 0) return std::nullopt;
  // One sweep visits every pair of columns; a sweep beyond the work bound
  // is refused before it starts.
  const u64 pairs_work = std::min(rows, cols) * 5 * std::max(rows, cols);
  if (!bounded_product({pairs_work, std::min(rows, cols)}, kMaxNumericMatrixWork)) return std::nullopt;
  const std::optional<int> scale = scale_exponent(data);
  if (!scale) return std::nullopt;
  const int exponent = *scale;
  // Work on B = A (rows ≥ cols) or B = Aᵀ; its columns become the rows of w.
  const bool transposed = rows < cols;
  const u64 m = transposed ? cols : rows;  // length of a column of B
  const u64 n = transposed ? rows : cols;  // number of columns of B
  std::vector<double> w(n * m);
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j) {
      const double x = std::ldexp(data[i * cols + j], -exponent);
      if (transposed) w[i * m + j] = x;  // column i of B = row i of A
      else w[j * m + i] = x;             // column j of B = column j of A
    }
  std::vector<double> v(n * n, 0.0);
  for (u64 i = 0; i < n; ++i) v[i * n + i] = 1.0;
  double total = 0.0;
  for (double x : w) total += x * x;
  const double negligible = total * 1e-30;  // a norm below 1e-15·‖A‖
  if (!orthogonalise(w, v, n, m, negligible)) return std::nullopt;

  std::vector<double> norms(n);
  for (u64 j = 0; j < n; ++j) norms[j] = std::sqrt(dot(&w[j * m], &w[j * m], m));
  std::vector<u64> order(n);
  std::iota(order.begin(), order.end(), u64{0});
  std::stable_sort(order.begin(), order.end(), [&](u64 a, u64 b) { return norms[a] > norms[b]; });

  // Row j of w is B times row j of v, and the rows of v are orthonormal:
  // B = Σ w_j·v_jᵀ = Σ σ_j·(w_j/σ_j)·v_jᵀ.
  std::vector<double> left(n * m);   // rows: left singular vectors of B
  std::vector<double> right(n * n);  // rows: right singular vectors of B
  std::vector<double> sigma(n);
  std::vector<bool> missing(n, false);
  for (u64 k = 0; k < n; ++k) {
    const u64 j = order[k];
    sigma[k] = norms[j];
    for (u64 i = 0; i < n; ++i) right[k * n + i] = v[j * n + i];
    if (norms[j] * norms[j] <= negligible) {
      missing[k] = true;
      sigma[k] = 0.0;
    } else {
      for (u64 i = 0; i < m; ++i) left[k * m + i] = w[j * m + i] / norms[j];
    }
  }
  // Each missing vector tries every unit vector against every row, twice.
  const u64 missing_count = static_cast<u64>(std::count(missing.begin(), missing.end(), true));
  if (missing_count > 0 && !bounded_product({missing_count, m, 2 * n, m}, kMaxNumericMatrixWork)) return std::nullopt;
  complete_orthonormal(left, n, m, missing);

  ThinSvd out{rows, cols, std::vector<double>(rows * n), std::move(sigma), std::vector<double>(n * cols), exponent};
  // A = B: U = left (as columns), Vᵀ = right (as rows). A = Bᵀ: U = right,
  // Vᵀ = left.
  for (u64 k = 0; k < n; ++k) {
    const double* l = &left[k * m];
    const double* r = &right[k * n];
    for (u64 i = 0; i < rows; ++i) out.u[i * n + k] = transposed ? r[i] : l[i];
    for (u64 j = 0; j < cols; ++j) out.v_t[k * cols + j] = transposed ? l[j] : r[j];
  }
  return out;
}

}  // namespace quorvane::matrices
