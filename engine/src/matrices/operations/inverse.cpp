#include <cmath>
#include <complex>
#include <optional>

#include "core/nearest_double.hpp"
#include "core/zero_one.hpp"
#include "matrices/closed_form_value.hpp"
#include "matrices/decomposition/lu.hpp"
#include "matrices/elimination/fields.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/modular/multimodular.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/operations/negligible_determinant.hpp"
#include "matrices/operations/element_steps.hpp"
#include "matrices/operations/nonsingular_factors.hpp"
#include "matrices/solvers/substitution.hpp"
#include "simplify/complex/operations.hpp"
#include "simplify/lost_values.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using Rows = std::vector<std::vector<Expression>>;

Matrix no_inverse() { return Matrix::dense({}); }

// The reciprocal of a diagonal element. A Float's is the Float that double
// arithmetic gives, as the floating inverse gives its entries, where that
// is a value the doubles hold; otherwise the power stands, whose value
// evaluateToF64 reads whole.
Expression simplified_reciprocal(const Expression& x) {
  if (x.is_float()) {
    const double r = 1.0 / x.float_value();
    if (!is_lost_float(r)) return Expression::floating(r);
  }
  return Expression::reciprocal(x).simplify();
}

// The right-hand side for column i: entry c of the i-th unit vector for
// each row of p, c the first column where that row is not zero.
std::vector<Expression> permuted_unit_column(const std::optional<Matrix>& p, u64 i, u64 n) {
  std::vector<Expression> b;
  b.reserve(n);
  for (u64 k = 0; k < n; ++k) {
    if (!p) {
      b.push_back(Expression::integer(k == i ? 1 : 0));
      continue;
    }
    for (u64 c = 0; c < n; ++c)
      if (!is_numeric_zero(p->get_element(k, c))) {
        b.push_back(Expression::integer(c == i ? 1 : 0));
        break;
      }
  }
  return b;
}

// One forward and one backward substitution per column of the identity.
std::optional<Matrix> inverse_by_lu(const Matrix& a, u64 n) {
  if (n > kMaxSymbolicInverseSize) return std::nullopt;
  const std::optional<LUDecomposition> lu = symbolic_lu_decomposition(a);
  if (!lu) return std::nullopt;
  std::vector<std::vector<Expression>> columns;
  columns.reserve(n);
  for (u64 i = 0; i < n; ++i) {
    MathResult<std::vector<Expression>> y = forward_substitution(lu->l, permuted_unit_column(lu->p, i, n));
    if (!y) return std::nullopt;
    MathResult<std::vector<Expression>> x = backward_substitution(lu->u, *y);
    if (!x) return std::nullopt;
    columns.push_back(std::move(x).value());
  }
  return dense_of_shape(n, n, [&](u64 r, u64 c) { return columns[c][r]; }).optimize();
}

// Gauss–Jordan elimination on the matrix beside the identity.
Matrix inverse_by_gauss_jordan(const Matrix& a) {
  const auto [n, cols] = a.dimensions();
  if (n != cols || n == 0 || n > kMaxSymbolicInverseSize) return no_inverse();
  Rows w(n, std::vector<Expression>(2 * n, Expression::integer(0)));
  for (u64 k = 0; k < n; ++k) {
    for (u64 j = 0; j < n; ++j) w[k][j] = a.get_element(k, j);
    w[k][n + k] = Expression::integer(1);
  }
  for (u64 x = 0; x < n; ++x) {
    u64 m = x;
    for (u64 l = x + 1; l < n; ++l)
      if (!is_zero(w[l][x]) && is_zero(w[m][x])) m = l;
    if (m != x) std::swap(w[x], w[m]);
    if (is_zero(w[x][x])) return no_inverse();
    const Expression pivot_reciprocal = Expression::reciprocal(w[x][x]);
    for (Expression& e : w[x]) e = simplified_product(e, pivot_reciprocal);
    for (u64 row = 0; row < n; ++row) {
      if (row == x) continue;
      const Expression f = w[row][x];
      for (u64 c = 0; c < 2 * n; ++c) {
        const Expression scaled = simplify_multiplication(std::vector<Expression>{f, w[x][c]});
        w[row][c] = simplified_sum(w[row][c], Expression::neg(scaled));
      }
    }
  }
  return dense_of_shape(n, n, [&](u64 r, u64 c) { return w[r][n + c]; });
}

// A matrix of exact numbers: the exact inverse decides whether it is
// singular; it comes back as the nearest Floats of its entries, as the
// floating path gives it.
Matrix exact_inverse(const Matrix& a) {
  const std::optional<std::optional<RationalRows>> found = modular_inverse_entries(exact_rows(a));
  if (!found || !*found) return no_inverse();
  const RationalRows& inverse = **found;
  const u64 n = inverse.size();
  // Entries below the simplifier's 1e-10 for zero are values, not zeros.
  return normal_form_keeping_values(
      dense_of_shape(n, n, [&](u64 r, u64 c) { return Expression::floating(nearest_double(inverse[r][c])); }));
}

// A symbolic matrix whose multiplied-out determinant is zero has no
// inverse, however its pivots look; one whose determinant cannot be formed
// is not inverted either. A determinant without symbols (radicals, e) that
// the simplifier leaves unreduced is decided by its value: one too close to
// zero beside the entries is not inverted.
bool symbolic_determinant_is_nonzero(const Matrix& a) {
  const MathResult<Expression> det = a.determinant();
  if (!det.ok() || det->is_function("undefined") || is_zero(*det)) return false;
  if (det->is_number() || !det->find_variables().empty()) return true;
  const std::optional<std::complex<double>> value = closed_form_value(*det);
  return value && !is_negligible_determinant(std::abs(*value), a);
}

}  // namespace

}  // namespace quorvane::matrices

// Members of Matrix, declared with the value type in core.
namespace quorvane::inline core {

Matrix Matrix::inverse() const {
  if (const auto* i = get_if<IdentityMatrixData>()) return Matrix(IdentityMatrixData{i->size});
  // A zero on the diagonal makes the matrix singular: no inverse, rather
  // than a reciprocal of zero in its place.
  if (const auto* g = get_if<DiagonalMatrixData>()) {
    std::vector<Expression> out;
    out.reserve(g->diagonal_elements.size());
    for (const Expression& d : g->diagonal_elements) {
      if (is_zero(d)) return no_inverse();
      out.push_back(simplified_reciprocal(d));
    }
    return Matrix(DiagonalMatrixData{std::move(out)});
  }
  if (const auto* s = get_if<ScalarMatrixData>()) {
    if (s->size > 0 && is_zero(s->scalar_value)) return no_inverse();
    return Matrix(ScalarMatrixData{s->size, simplified_reciprocal(s->scalar_value)});
  }
  const auto [n, cols] = dimensions();
  if (n != cols || n == 0) return no_inverse();
  const std::optional<EntryKind> kind = entry_kind(*this);
  if (!kind) return no_inverse();
  if (*kind == EntryKind::Exact && n <= kMaxExactMatrixSize) return exact_inverse(*this);
  if (std::optional<NumericMatrix> numeric = NumericMatrix::try_from_matrix(*this)) {
    // Floats: singular when a pivot is within the rounding of its
    // elimination; the factors of one that is not have no zero pivot.
    const MathResult<std::optional<NumericLUDecomposition>> factors = nonsingular_factors(*numeric, "inverse");
    if (!factors || !*factors) return no_inverse();
    MathResult<NumericMatrix> inverted = (*factors)->inverse(0.0);
    return inverted ? inverted->to_matrix() : no_inverse();
  }
  if (!symbolic_determinant_is_nonzero(*this)) return no_inverse();
  if (std::optional<Matrix> by_lu = inverse_by_lu(*this, n)) return std::move(*by_lu);
  return inverse_by_gauss_jordan(*this);
}

}  // namespace quorvane::core
