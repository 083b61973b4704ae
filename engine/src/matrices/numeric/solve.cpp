#include <cmath>

#include "matrices/count_expression.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/numeric_matrix.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

MathError near_zero_diagonal(const char* operation, double element, u64 position) {
  return numeric_errors::domain(operation, Expression::floating(element),
                                "Near-zero diagonal element at position " + std::to_string(position));
}

// Solves l·y = b in place (b becomes y).
std::optional<MathError> forward_substitution(const NumericMatrix& l, std::vector<double>& b) {
  const u64 n = b.size();
  for (u64 i = 0; i < n; ++i) {
    double sum = 0.0;
    for (u64 m = 0; m < i; ++m) sum += l.at(i, m) * b[m];
    const double d = l.at(i, i);
    if (std::fabs(d) < kNumericSingularThreshold) return near_zero_diagonal("forward_substitution", d, i);
    b[i] = (b[i] - sum) / d;
  }
  return std::nullopt;
}

// Solves u·x = y in place (y becomes x).
std::optional<MathError> backward_substitution(const NumericMatrix& u, std::vector<double>& y) {
  const u64 n = y.size();
  for (u64 i = n; i-- > 0;) {
    double sum = 0.0;
    for (u64 m = i + 1; m < n; ++m) sum += u.at(i, m) * y[m];
    const double d = u.at(i, i);
    if (std::fabs(d) < kNumericSingularThreshold) return near_zero_diagonal("backward_substitution", d, i);
    y[i] = (y[i] - sum) / d;
  }
  return std::nullopt;
}

}  // namespace

MathResult<NumericMatrix> NumericMatrix::inverse() const {
  if (!is_square()) return numeric_errors::domain("inverse", count_expression(rows_), "Matrix inverse requires square matrix");
  MathResult<NumericLUDecomposition> lu = lu_decomposition();
  if (!lu) return std::move(lu).error();
  const u64 n = rows_;
  std::vector<double> out(n * n);
  std::vector<double> column(n);
  for (u64 j = 0; j < n; ++j) {
    for (u64 i = 0; i < n; ++i) column[i] = lu->permutation[i] == j ? 1.0 : 0.0;
    if (auto failure = forward_substitution(lu->l, column)) return std::move(*failure);
    if (auto failure = backward_substitution(lu->u, column)) return std::move(*failure);
    for (u64 i = 0; i < n; ++i) {
      // Finite factors whose solution leaves the doubles.
      if (!std::isfinite(column[i])) return numeric_errors::out_of_range("inverse", n);
      out[i * n + j] = column[i];
    }
  }
  return from_flat(n, n, std::move(out));
}

}  // namespace quorvane::matrices
