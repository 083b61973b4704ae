/*
 * Splits a matrix into Q with orthonormal columns and an upper triangular R. The entry point
 * answers identity and zero forms from their structure, then sends numbers to number arithmetic
 * and symbolic elements to the Gram–Schmidt loop here. That loop runs only after size and rank
 * checks, and reduces each column against the finished ones before normalising it. The variant by
 * column coefficients takes the same result and rewrites only R.
 */
#include "matrices/decomposition/qr.hpp"

#include "core/zero_one.hpp"
#include "matrices/decomposition/number_qr.hpp"
#include "matrices/decomposition/svd.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/operations/element_steps.hpp"
#include "matrices/exact_square_root.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using Column = std::vector<Expression>;

// A plain sum of products with no conjugation, matching the sum of squares in euclidean_norm. The
// products are collected first, so the full simplification runs once, on the whole sum.
Expression dot(const Column& a, const Column& b) {
  std::vector<Expression> products;
  products.reserve(a.size());
  for (u64 k = 0; k < a.size(); ++k) {
    const Expression pair[] = {a[k], b[k]};
    products.push_back(simplify_multiplication(pair));
  }
  return simplify_addition(products).simplify();
}

// v − c·q, entry by entry.
void subtract_multiple(Column& v, const Expression& c, const Column& q) {
  for (u64 k = 0; k < v.size(); ++k) {
    const Expression scaled[] = {Expression::integer(-1), c, q[k]};
    const Expression terms[] = {v[k], simplify_multiplication(scaled)};
    v[k] = simplify_addition(terms).simplify();
  }
}

Expression euclidean_norm(const Column& v) {
  std::vector<Expression> squares;
  squares.reserve(v.size());
  for (const Expression& e : v) squares.push_back(simplify_power(e, Expression::integer(2)));
  return square_root(simplify_addition(squares).simplify());
}

// The factors of the identity and zero forms.
std::optional<QRDecomposition> special_form_qr(const Matrix& a) {
  if (const auto* identity = a.get_if<IdentityMatrixData>()) return QRDecomposition{*identity, *identity};
  // Here Q is square of the row count and R is the zero matrix itself, so a zero form yields
  // factors although its columns are dependent.
  if (a.form() == MatrixForm::Zero) return QRDecomposition{Matrix(IdentityMatrixData{a.dimensions().first}), a};
  return std::nullopt;
}

}  // namespace

MathResult<std::optional<QRDecomposition>> qr_decomposition(const Matrix& a) {
  if (std::optional<QRDecomposition> direct = special_form_qr(a)) return direct;
  const std::optional<EntryKind> kind = entry_kind(a);
  if (!kind) return numeric_errors::too_large("QR decomposition", a.dimensions().first);
  if (*kind == EntryKind::Symbolic) return symbolic_qr_decomposition(a);
  return number_qr_decomposition(a, *kind);
}

MathResult<std::optional<QRDecomposition>> qr_decomposition_by_column_coefficients(const Matrix& a) {
  MathResult<std::optional<QRDecomposition>> qr = qr_decomposition(a);
  // The structured forms are left untransposed: the R of a zero form may be rectangular, while the
  // code below rebuilds an n × n matrix.
  if (!qr || !*qr || special_form_qr(a)) return qr;
  QRDecomposition& factors = *qr.value();
  const u64 n = factors.r.dimensions().first;
  factors.r = normal_form_keeping_values(dense_of_shape(n, n, [&](u64 i, u64 j) { return factors.r.get_element(j, i); }));
  return qr;
}

std::optional<QRDecomposition> symbolic_qr_decomposition(const Matrix& a) {
  const auto [m, n] = a.dimensions();
  if (std::optional<QRDecomposition> direct = special_form_qr(a)) return direct;
  const std::optional<EntryKind> kind = bounded_entry_kind(a);
  if (!kind || n > (*kind == EntryKind::Symbolic ? kMaxSymbolicQrColumns : kMaxNumberQrColumns)) return std::nullopt;
  // Dependent columns are found exactly first: the simplifier may not see a
  // symbolic remainder vanish.
  const MathResult<u64> rank = rank_via_svd(a);
  // This also turns away matrices with more columns than rows, since the rank cannot exceed the
  // row count: a 2 × 3 matrix has rank at most 2.
  if (!rank || *rank < n) return std::nullopt;
  std::vector<std::vector<Expression>> r(n, std::vector<Expression>(n, Expression::integer(0)));
  std::vector<Column> q;
  q.reserve(n);
  for (u64 j = 0; j < n; ++j) {
    Column v(m);
    for (u64 i = 0; i < m; ++i) v[i] = a.get_element(i, j);
    for (u64 i = 0; i < j; ++i) {
      // The coefficient is taken from the column as already reduced, so projection and subtraction
      // must alternate. For columns (3, 4) and (1, 2): q[0] = (3/5, 4/5), r[0][1] = 11/5, the
      // remainder is (−8/25, 6/25) and its norm 2/5.
      r[i][j] = dot(v, q[i]);
      subtract_multiple(v, r[i][j], q[i]);
    }
    const Expression norm = euclidean_norm(v);
    // Must come before the reciprocal, which has no value for a zero norm.
    if (is_zero(norm)) return std::nullopt;
    r[j][j] = norm;
    const Expression inverse_norm = Expression::reciprocal(norm);
    for (Expression& e : v) {
      const Expression pair[] = {e, inverse_norm};
      e = simplify_multiplication(pair).simplify();
    }
    q.push_back(std::move(v));
  }
  Matrix q_matrix = dense_of_shape(m, n, [&](u64 i, u64 j) { return q[j][i]; }).optimize();
  return QRDecomposition{std::move(q_matrix), Matrix::dense(std::move(r)).optimize()};
}

}  // namespace quorvane::matrices
