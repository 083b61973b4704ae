#include <cmath>
#include <numeric>
#include <optional>

#include "matrices/count_expression.hpp"
#include "matrices/matrix_size.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/numeric/wide_float.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// n³ within the work bound.
bool cubic_work_fits(u64 n) { return bounded_product({n, n, n}, kMaxNumericMatrixWork).has_value(); }

// The first element that is infinite or NaN, refused: elimination would
// take a NaN column for singular and turn ∞·0 into NaN, so neither its
// factors nor its determinant would say what the elements give.
std::optional<MathError> non_finite_refusal(const NumericMatrix& m, const char* operation) {
  const auto [rows, cols] = m.dimensions();
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j)
      if (!std::isfinite(m.at(i, j))) return numeric_errors::not_finite(operation, Expression::floating(m.at(i, j)), i, j);
  return std::nullopt;
}

// a·d − b·c as (a × d) − (b × c); when finite elements give a product
// beyond the doubles, again in long double, whose range holds every
// product of two doubles, so that [[1e200, 1e200], [1e200, 1e200]] gives
// 0 and only a determinant beyond the doubles gives ±∞.
double two_by_two_determinant(double a, double b, double c, double d) {
  const double value = (a * d) - (b * c);
  if (std::isfinite(value) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d))
    return value;
  return static_cast<double>(static_cast<long double>(a) * d - static_cast<long double>(b) * c);
}

}  // namespace

MathResult<NumericLUDecomposition> NumericMatrix::lu_decomposition() const {
  if (!is_square())
    return numeric_errors::domain("LU decomposition", count_expression(rows_), "LU decomposition requires square matrix");
  if (!cubic_work_fits(rows_)) return numeric_errors::too_large("LU decomposition", rows_);
  if (std::optional<MathError> refusal = non_finite_refusal(*this, "LU decomposition")) return *refusal;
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
      for (u64 j = t; j < n; ++j) {
        u.at(k, j) -= u.at(t, j) * factor;
        if (!std::isfinite(u.at(k, j))) return numeric_errors::out_of_range("LU decomposition", n);
      }
    }
  }
  return lu;
}

MathResult<double> NumericMatrix::determinant() const {
  if (!is_square())
    return numeric_errors::domain("determinant", count_expression(rows_), "Determinant requires square matrix");
  if (rows_ == 1) return data_[0];
  if (rows_ == 2) return two_by_two_determinant(data_[0], data_[1], data_[2], data_[3]);
  if (std::optional<MathError> refusal = non_finite_refusal(*this, "determinant")) return *refusal;
  MathResult<NumericLUDecomposition> lu = lu_decomposition();
  if (!lu) {
    // Of the remaining failures only the pivot below the threshold carries
    // a Float.
    const auto* failure = lu.error().get_if<math_errors::DomainError>();
    if (failure && failure->value.is_float()) return 0.0;
    return std::move(lu).error();
  }
  // Pivots are at least 1e-10 and finite, so their product is the
  // determinant, ±∞ only where it lies beyond the doubles.
  WideFloat product = WideFloat::of(1.0);
  for (u64 i = 0; i < rows_; ++i) product = WideFloatRing{}.mul(product, WideFloat::of(lu->u.at(i, i)));
  return lu->swap_count % 2 == 1 ? -product.to_double() : product.to_double();
}

}  // namespace quorvane::matrices
