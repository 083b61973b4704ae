#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "matrices/count_expression.hpp"
#include "matrices/matrix_size.hpp"
#include "matrices/numeric/finite_values.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/numeric/vector_clones.hpp"
#include "matrices/numeric/big_float_ring.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// n³ within the work bound.
bool cubic_work_fits(u64 n) { return bounded_product({n, n, n}, kMaxNumericMatrixWork).has_value(); }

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

// The product of the diagonal, taken in row order. Pivots are finite and
// not zero, so it is the determinant, ±∞ only where that lies
// beyond the doubles: BigFloats of 53 bits keep the partial products from
// overflowing or losing bits below the doubles. While every partial product
// stays a normal double, plain multiplication rounds each step as they do
// (scaling by a power of two changes no rounding) and gives the same bits,
// without taking each factor apart.
double pivot_product(const NumericMatrix& u) {
  const u64 n = u.dimensions().first;
  double plain = 1.0;
  bool normal = true;
  for (u64 i = 0; i < n; ++i) {
    plain *= u.at(i, i);
    normal = normal && std::fabs(plain) >= std::numeric_limits<double>::min();
  }
  if (normal && std::isfinite(plain)) return plain;
  BigFloat product = BigFloatRing::of(1.0);
  for (u64 i = 0; i < n; ++i) product = BigFloatRing{}.mul(product, BigFloatRing::of(u.at(i, i)));
  return product.to_double();
}

MathError singular_pivot(double magnitude, double smallest_pivot) {
  return numeric_errors::domain("LU decomposition", Expression::floating(magnitude),
                                "Matrix is singular or nearly singular (pivot " + numeric_errors::float_text(magnitude) +
                                    " < " + numeric_errors::float_text(smallest_pivot) + ")");
}

// Elimination with partial pivoting of the square, finite u in place, as
// lu_decomposition describes; l and permutation, when given, receive the
// multipliers and the row order. A column whose largest magnitude is below
// `smallest_pivot`, or 0, fails as singular. Gives the number of row
// exchanges.
//
// The updates carry no test, so that they run in vector registers. An
// entry that leaves the doubles stays infinite or NaN through every later
// update (∞ − x and NaN − x never are finite), and once in a pivot row it
// passes into every row below, also through a zero multiplier (∞·0 is
// NaN); so it meets the pivot search of its column, which refuses it, or
// the scan made before a pivot is called singular.
QUORVANE_AVX2_CLONES MathResult<u64> eliminate(NumericMatrix& u, NumericMatrix* l, std::vector<u64>* permutation,
                                               double smallest_pivot) {
  const u64 n = u.dimensions().first;
  double* const a = &u.at(0, 0);
  if (permutation) std::iota(permutation->begin(), permutation->end(), u64{0});
  u64 swaps = 0;
  for (u64 t = 0; t < n; ++t) {
    u64 pivot = t;
    double best = 0.0;
    for (u64 r = t; r < n; ++r) {
      const double magnitude = std::fabs(a[r * n + t]);
      if (!(magnitude <= std::numeric_limits<double>::max()))
        return numeric_errors::out_of_range("LU decomposition", n);
      if (magnitude > best) {
        best = magnitude;
        pivot = r;
      }
    }
    if (best < smallest_pivot || best == 0.0) {
      if (!all_finite(u.data())) return numeric_errors::out_of_range("LU decomposition", n);
      return singular_pivot(best, smallest_pivot);
    }
    if (pivot != t) {
      std::swap_ranges(a + t * n, a + (t + 1) * n, a + pivot * n);
      if (l) std::swap_ranges(&l->at(t, 0), &l->at(t, t), &l->at(pivot, 0));
      if (permutation) std::swap((*permutation)[t], (*permutation)[pivot]);
      ++swaps;
    }
    const double* const pivot_row = a + t * n;
    for (u64 k = t + 1; k < n; ++k) {
      double* const row = a + k * n;
      const double factor = row[t] / pivot_row[t];
      if (l) l->at(k, t) = factor;
      for (u64 j = t; j < n; ++j) row[j] -= pivot_row[j] * factor;
    }
  }
  return swaps;
}

}  // namespace

MathResult<NumericLUDecomposition> NumericMatrix::lu_decomposition() const {
  return lu_decomposition_down_to(kNumericSingularThreshold);
}

MathResult<NumericLUDecomposition> NumericMatrix::lu_decomposition_down_to(double smallest_pivot) const {
  if (!is_square())
    return numeric_errors::domain("LU decomposition", count_expression(rows_), "LU decomposition requires square matrix");
  if (!cubic_work_fits(rows_)) return numeric_errors::too_large("LU decomposition", rows_);
  if (std::optional<MathError> refusal = numeric_errors::non_finite_refusal(*this, "LU decomposition")) return *refusal;
  NumericLUDecomposition lu{*identity(rows_), *this, std::vector<u64>(rows_), 0};
  MathResult<u64> swaps = eliminate(lu.u, &lu.l, &lu.permutation, smallest_pivot);
  if (!swaps) return std::move(swaps).error();
  lu.swap_count = *swaps;
  return lu;
}

MathResult<double> NumericMatrix::determinant() const {
  if (!is_square())
    return numeric_errors::domain("determinant", count_expression(rows_), "Determinant requires square matrix");
  if (rows_ == 1) return data_[0];
  if (rows_ == 2) return two_by_two_determinant(data_[0], data_[1], data_[2], data_[3]);
  if (std::optional<MathError> refusal = numeric_errors::non_finite_refusal(*this, "determinant")) return *refusal;
  if (!cubic_work_fits(rows_)) return numeric_errors::too_large("LU decomposition", rows_);
  NumericMatrix u = *this;
  MathResult<u64> swaps = eliminate(u, nullptr, nullptr, kNumericSingularThreshold);
  if (!swaps) {
    // Of the failures only the pivot below the threshold carries a Float.
    const auto* failure = swaps.error().get_if<math_errors::DomainError>();
    if (failure && failure->value.is_float()) return 0.0;
    return std::move(swaps).error();
  }
  const double product = pivot_product(u);
  return *swaps % 2 == 1 ? -product : product;
}

double NumericLUDecomposition::determinant() const {
  const double product = pivot_product(u);
  return swap_count % 2 == 1 ? -product : product;
}

}  // namespace quorvane::matrices
