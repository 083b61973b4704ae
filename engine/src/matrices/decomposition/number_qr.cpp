#include "matrices/decomposition/number_qr.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "matrices/exact_square_root.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/scale_exponent.hpp"
#include "matrices/operations/element_steps.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

constexpr const char* kQrOperation = "QR decomposition";

template <class T>
using Columns = std::vector<std::vector<T>>;

template <class T>
Columns<T> columns_of(const std::vector<std::vector<T>>& rows, u64 m, u64 n) {
  Columns<T> out(n, std::vector<T>(m));
  for (u64 i = 0; i < m; ++i)
    for (u64 j = 0; j < n; ++j) out[j][i] = rows[i][j];
  return out;
}

template <class T>
T dot(const std::vector<T>& a, const std::vector<T>& b) {
  T s = 0;
  for (u64 k = 0; k < a.size(); ++k) s += a[k] * b[k];
  return s;
}

// The Euclidean norm, scaled so that no square overflows or underflows.
double norm_of(const std::vector<double>& v) {
  double scale = 0.0;
  for (double x : v) scale = std::max(scale, std::fabs(x));
  if (scale == 0.0 || !std::isfinite(scale)) return scale;
  double sum = 0.0;
  for (double x : v) sum += (x / scale) * (x / scale);
  return scale * std::sqrt(sum);
}

// Each column is first scaled by a power of two to a largest entry in
// [1/2, 1): Gram–Schmidt of A·D gives the same Q and R·D, exactly so for
// powers of two, and no norm or product of the scaled columns overflows or
// underflows. R(i, j) is scaled back by the power of column j.
MathResult<std::optional<QRDecomposition>> float_qr(Columns<double> a, u64 m, u64 n) {
  const double tolerance = rounding_tolerance(m * n);
  std::vector<std::vector<double>> r(n, std::vector<double>(n, 0.0));
  std::vector<int> exponent(n);
  Columns<double>& q = a;  // each column becomes its normalised remainder
  for (u64 j = 0; j < n; ++j) {
    std::vector<double>& v = q[j];
    if (j >= m) return std::optional<QRDecomposition>();  // more columns than rows
    exponent[j] = scale_exponent(v).value_or(0);  // the elements are finite
    for (double& x : v) x = std::ldexp(x, -exponent[j]);
    const double own_norm = norm_of(v);
    // A second pass takes out what rounding left of the earlier directions,
    // so the remainder of a dependent column is rounding of its own size,
    // however close the earlier columns are to dependence.
    for (int pass = 0; pass < 2; ++pass)
      for (u64 i = 0; i < j; ++i) {
        const double c = dot(v, q[i]);
        r[i][j] += c;
        for (u64 t = 0; t < m; ++t) v[t] -= c * q[i][t];
      }
    const double norm = norm_of(v);
    if (!(norm > tolerance * own_norm)) return std::optional<QRDecomposition>();
    r[j][j] = norm;
    const double inverse = 1.0 / norm;
    for (double& x : v) x *= inverse;
  }
  for (u64 i = 0; i < n; ++i)
    for (u64 j = i; j < n; ++j) {
      r[i][j] = std::ldexp(r[i][j], exponent[j]);
      if (!std::isfinite(r[i][j])) return numeric_errors::out_of_range(kQrOperation, m);
    }
  return std::optional<QRDecomposition>(QRDecomposition{
      normal_form_keeping_values(dense_of_shape(m, n, [&](u64 i, u64 j) { return float_entry(q[j][i]); })),
      normal_form_keeping_values(dense_of_shape(n, n, [&](u64 i, u64 j) { return float_entry(r[i][j]); }))});
}

std::optional<QRDecomposition> exact_qr(Columns<mpq_class> a, u64 m, u64 n) {
  std::vector<std::vector<mpq_class>> coefficient(n, std::vector<mpq_class>(n));  // v·u_i, above the diagonal
  std::vector<mpq_class> squared_norm(n);
  Columns<mpq_class>& u = a;  // each column becomes its remainder
  for (u64 j = 0; j < n; ++j) {
    std::vector<mpq_class>& v = u[j];
    for (u64 i = 0; i < j; ++i) {
      coefficient[i][j] = dot(v, u[i]);
      if (sgn(coefficient[i][j]) == 0) continue;
      const mpq_class scale = coefficient[i][j] / squared_norm[i];
      for (u64 t = 0; t < m; ++t) v[t] -= scale * u[i][t];
    }
    squared_norm[j] = dot(v, v);
    if (sgn(squared_norm[j]) == 0) return std::nullopt;
  }
  std::vector<Expression> norm(n), inverse_norm(n);
  for (u64 j = 0; j < n; ++j) {
    norm[j] = square_root(rational_expression(squared_norm[j]));
    inverse_norm[j] = Expression::reciprocal(norm[j]);
  }
  const auto scaled = [&](const mpq_class& value, u64 column) {
    if (sgn(value) == 0) return Expression::integer(0);
    const Expression factors[] = {rational_expression(value), inverse_norm[column]};
    return simplify_multiplication(factors).simplify();
  };
  const auto q = [&](u64 i, u64 j) { return scaled(u[j][i], j); };
  const auto r = [&](u64 i, u64 j) {
    if (i > j) return Expression::integer(0);
    return i == j ? norm[j] : scaled(coefficient[i][j], i);
  };
  return QRDecomposition{dense_of_shape(m, n, q).optimize(), dense_of_shape(n, n, r).optimize()};
}

}  // namespace

MathResult<std::optional<QRDecomposition>> number_qr_decomposition(const Matrix& a, EntryKind kind) {
  const auto [m, n] = a.dimensions();
  if (kind == EntryKind::Exact) {
    ExactRows rows = exact_rows(a);
    if (std::optional<MathError> refusal = exact_work_refusal(kQrOperation, a, rows, std::max(m, n), true))
      return *refusal;
    return exact_qr(columns_of(rows, m, n), m, n);
  }
  if (std::optional<MathError> refusal = float_work_refusal(kQrOperation, m, n, n)) return *refusal;
  MathResult<std::vector<std::vector<double>>> rows = finite_float_rows(kQrOperation, a);
  if (!rows) return std::move(rows).error();
  return float_qr(columns_of(*rows, m, n), m, n);
}

}  // namespace quorvane::matrices
