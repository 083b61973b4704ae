#include "matrices/eigenvalues/inverse_iteration.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using Complex = std::complex<double>;
using ShiftedRows = std::vector<std::vector<Complex>>;

constexpr int kIterations = 4;

// (A − λ·I) reduced to upper triangular form in place, the row swaps and
// multipliers applied to b alongside; a zero pivot becomes the rounding of
// the largest element, as the shift itself is only known to that.
void solve_in_place(ShiftedRows m, std::vector<Complex>& b, double floor) {
  const u64 n = b.size();
  for (u64 k = 0; k < n; ++k) {
    u64 pivot = k;
    for (u64 i = k + 1; i < n; ++i)
      if (std::abs(m[i][k]) > std::abs(m[pivot][k])) pivot = i;
    std::swap(m[k], m[pivot]);
    std::swap(b[k], b[pivot]);
    if (std::abs(m[k][k]) < floor) m[k][k] = floor;
    for (u64 i = k + 1; i < n; ++i) {
      const Complex f = m[i][k] / m[k][k];
      if (f == 0.0) continue;
      for (u64 j = k; j < n; ++j) m[i][j] -= f * m[k][j];
      b[i] -= f * b[k];
    }
  }
  for (u64 k = n; k-- > 0;) {
    Complex s = b[k];
    for (u64 j = k + 1; j < n; ++j) s -= m[k][j] * b[j];
    b[k] = s / m[k][k];
  }
}

// x scaled so that its largest entry is 1; false for a zero or non-finite x.
bool normalise(std::vector<Complex>& x) {
  u64 top = 0;
  for (u64 i = 1; i < x.size(); ++i)
    if (std::abs(x[i]) > std::abs(x[top])) top = i;
  const Complex t = x[top];
  if (!(std::abs(t) > 0.0) || !std::isfinite(std::abs(t))) return false;
  for (Complex& v : x) v /= t;
  return true;
}

}  // namespace

double eigen_residual(u64 n, const std::vector<double>& a, Complex lambda, const std::vector<Complex>& x) {
  double out = 0.0;
  for (u64 i = 0; i < n; ++i) {
    Complex s = -lambda * x[i];
    for (u64 j = 0; j < n; ++j) s += a[i * n + j] * x[j];
    out = std::max(out, std::abs(s));
  }
  return out;
}

std::optional<std::vector<Complex>> inverse_iteration(u64 n, const std::vector<double>& a, Complex lambda,
                                                      double tolerance) {
  double largest = std::abs(lambda);
  ShiftedRows m(n, std::vector<Complex>(n));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      m[i][j] = a[i * n + j] - (i == j ? lambda : 0.0);
      largest = std::max(largest, std::abs(a[i * n + j]));
    }
  const double floor = std::max(largest, std::numeric_limits<double>::min()) * std::numeric_limits<double>::epsilon();
  // A start with no special direction: entries 1, 1/2, 1/3, … with
  // alternating signs.
  std::vector<Complex> x(n);
  for (u64 i = 0; i < n; ++i) x[i] = (i % 2 == 0 ? 1.0 : -1.0) / static_cast<double>(i + 1);
  for (int step = 0; step < kIterations; ++step) {
    solve_in_place(m, x, floor);
    if (!normalise(x)) return std::nullopt;
    if (eigen_residual(n, a, lambda, x) <= tolerance) return x;
  }
  return std::nullopt;
}

}  // namespace quorvane::matrices
