#include <algorithm>
#include <cmath>

#include "matrices/count_expression.hpp"
#include "matrices/numeric/finite_values.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/numeric/vector_clones.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

enum class Triangle { Lower, Upper };

// Solves f·X = B in place for the triangular n × n factor f and the n × w
// right-hand sides held row by row in b (b becomes X): forward
// substitution, y(i) = (b(i) − Σ_{m<i} l(i, m)·y(m)) / l(i, i), for the
// lower factor, backward substitution, from the last row up with the sum
// over m > i, for the upper one. Each sum is taken in increasing m, so a
// column gets what the substitution of that right-hand side alone would
// give; running the columns side by side makes the updates of a row
// independent, so they run in vector registers. A diagonal element of
// magnitude below `smallest_pivot` fails.
QUORVANE_AVX2_CLONES std::optional<MathError> substitute(const NumericMatrix& f, Triangle triangle,
                                                      std::vector<double>& b, u64 width, double smallest_pivot) {
  const u64 n = f.dimensions().first;
  const bool lower = triangle == Triangle::Lower;
  std::vector<double> sum(width);
  for (u64 step = 0; step < n; ++step) {
    const u64 i = lower ? step : n - 1 - step;
    const double d = f.at(i, i);
    if (std::fabs(d) < smallest_pivot)
      return numeric_errors::domain(lower ? "forward_substitution" : "backward_substitution", Expression::floating(d),
                                    "Near-zero diagonal element at position " + std::to_string(i));
    std::fill(sum.begin(), sum.end(), 0.0);
    for (u64 m = lower ? 0 : i + 1; m < (lower ? i : n); ++m) {
      const double factor = f.at(i, m);
      const double* const known = b.data() + m * width;
      for (u64 j = 0; j < width; ++j) sum[j] += factor * known[j];
    }
    double* const target = b.data() + i * width;
    for (u64 j = 0; j < width; ++j) target[j] = (target[j] - sum[j]) / d;
  }
  return std::nullopt;
}

}  // namespace

// Column j of the inverse solves A·x = e(j); all n columns are solved at
// once against the permuted identity P, as L·U·X = P.
MathResult<NumericMatrix> NumericLUDecomposition::inverse(double smallest_pivot) const {
  const u64 n = u.dimensions().first;
  std::vector<double> x(n * n, 0.0);
  for (u64 i = 0; i < n; ++i) x[i * n + permutation[i]] = 1.0;
  if (auto failure = substitute(l, Triangle::Lower, x, n, smallest_pivot)) return std::move(*failure);
  if (auto failure = substitute(u, Triangle::Upper, x, n, smallest_pivot)) return std::move(*failure);
  // Finite factors whose solution leaves the doubles.
  if (!all_finite(x)) return numeric_errors::out_of_range("inverse", n);
  return NumericMatrix::from_flat(n, n, std::move(x));
}

MathResult<NumericMatrix> NumericMatrix::inverse() const {
  if (!is_square()) return numeric_errors::domain("inverse", count_expression(rows_), "Matrix inverse requires square matrix");
  MathResult<NumericLUDecomposition> lu = lu_decomposition();
  if (!lu) return std::move(lu).error();
  return lu->inverse(kNumericSingularThreshold);
}

}  // namespace quorvane::matrices
