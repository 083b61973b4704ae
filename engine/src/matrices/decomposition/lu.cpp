/*
 * Factors a square matrix by the cheapest route its form and entries allow. Identity, zero,
 * diagonal and upper triangular forms are answered directly, number entries go to the number
 * arithmetic, and symbolic ones are eliminated here through the simplifier. That elimination works
 * in one matrix that holds U on and above the diagonal and the multipliers below it, and splits it
 * into L and U at the end.
 */
#include "matrices/decomposition/lu.hpp"

#include "matrices/decomposition/number_lu.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/operations/element_steps.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// The row from k on whose entry in column k replaces a zero pivot: k itself
// unless U(k, k) is zero, then the first lower row with a non-zero entry.
u64 pivot_row(const Matrix& u, u64 k, u64 n) {
  u64 m = k;
  // Once m has a non-zero entry the second test fails, so later rows cannot replace it. If the
  // whole column is zero, m stays k and no exchange is made.
  for (u64 i = k + 1; i < n; ++i)
    if (!is_numeric_zero(u.get_element(i, k)) && is_numeric_zero(u.get_element(m, k))) m = i;
  return m;
}

// Eliminates column k below the pivot, storing the multipliers in place.
Matrix eliminate_column(Matrix u, u64 k, u64 n) {
  const Expression pivot_reciprocal = Expression::reciprocal(u.get_element(k, k));
  // For rows (2, 1) and (4, 5) the factor is 4 · 1/2 = 2 and the last entry becomes 5 - 2·1 = 3,
  // which leaves (2, 1) and (2, 3) in storage.
  for (u64 i = k + 1; i < n; ++i) {
    const Expression pair[] = {u.get_element(i, k), pivot_reciprocal};
    const Expression factor = simplify_multiplication(pair).simplify();
    // Overwriting the entry is possible because factor keeps the multiplier and the inner loop
    // starts at column k + 1.
    u = u.set_element(i, k, factor);
    for (u64 j = k + 1; j < n; ++j) {
      const Expression product[] = {Expression::integer(-1), factor, u.get_element(k, j)};
      const Expression terms[] = {u.get_element(i, j), simplify_multiplication(product)};
      u = u.set_element(i, j, simplify_addition(terms).simplify());
    }
  }
  return u;
}

LUDecomposition general_lu(const Matrix& a, u64 n) {
  Matrix u = dense_of_shape(n, n, [&](u64 i, u64 j) { return a.get_element(i, j); }).optimize();
  Matrix p(IdentityMatrixData{n});
  for (u64 k = 0; k < n; ++k) {
    const u64 m = pivot_row(u, k, n);
    if (m != k) {
      // Whole rows move, so the multipliers already stored to the left travel with their row. P
      // must get the same exchange, or P·A would no longer match L·U.
      u = u.swap_rows(k, m);
      p = p.swap_rows(k, m);
    }
    // A pivot that is still zero here means every entry below it tested as zero too, so there is
    // nothing to eliminate, and its reciprocal is not taken.
    if (!is_numeric_zero(u.get_element(k, k))) u = eliminate_column(std::move(u), k, n);
  }
  Matrix lower = dense_of_shape(n, n, [&](u64 i, u64 j) {
    return i > j ? u.get_element(i, j) : Expression::integer(i == j ? 1 : 0);
  });
  Matrix upper = dense_of_shape(n, n, [&](u64 i, u64 j) { return i <= j ? u.get_element(i, j) : Expression::integer(0); });
  return LUDecomposition{std::move(lower).optimize(), std::move(upper).optimize(), std::move(p)};
}

// The factors of the forms that need no elimination.
std::optional<LUDecomposition> special_form_lu(const Matrix& a, u64 n) {
  const Matrix identity(IdentityMatrixData{n});
  switch (a.form()) {
    case MatrixForm::Identity: return LUDecomposition{identity, identity, identity};
    case MatrixForm::Zero: return LUDecomposition{identity, Matrix(ZeroMatrixData{n, n}), identity};
    case MatrixForm::Diagonal:
    // An upper triangular matrix is its own U, with no multipliers and no exchanges.
    case MatrixForm::UpperTriangular: return LUDecomposition{identity, a, identity};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<LUDecomposition> symbolic_lu_decomposition(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  if (rows != cols) return std::nullopt;
  if (std::optional<LUDecomposition> direct = special_form_lu(a, rows)) return direct;
  // Tested after the special forms, which therefore have no size limit here.
  if (rows > kMaxSymbolicEliminationSize) return std::nullopt;
  return general_lu(a, rows);
}

MathResult<std::optional<LUDecomposition>> lu_decomposition(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  // A matrix that is not square is a successful result holding none, while an exceeded bound in
  // number arithmetic is an error; callers have to check both levels.
  if (rows != cols) return std::optional<LUDecomposition>();
  if (std::optional<LUDecomposition> direct = special_form_lu(a, rows)) return direct;
  const std::optional<EntryKind> kind = entry_kind(a);
  if (!kind) return numeric_errors::too_large("LU decomposition", rows);
  if (*kind == EntryKind::Symbolic) return symbolic_lu_decomposition(a);
  MathResult<LUDecomposition> lu = number_lu_decomposition(a, *kind);
  if (!lu) return std::move(lu).error();
  return std::optional<LUDecomposition>(std::move(lu).value());
}

}  // namespace quorvane::matrices
