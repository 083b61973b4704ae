#include "matrices/decomposition/cholesky.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include <gmpxx.h>

#include "matrices/closed_form_value.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/exact_square_root.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/number_entries.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using Rows = std::vector<std::vector<Expression>>;

// What is known of a pivot, the value under a diagonal square root.
enum class PivotSign {
  Positive,     // a number, or a closed form whose value is clearly positive
  NotPositive,  // the same, zero or negative: no real factor
  Undecided,    // a closed form too close to zero (or not real) to decide
  Symbolic,     // holds a symbol: the factor is a formula in it
};

PivotSign pivot_sign(const Expression& e) {
  if (e.is_number()) return e.number().to_float() > 0.0 ? PivotSign::Positive : PivotSign::NotPositive;
  if (!e.find_variables().empty()) return PivotSign::Symbolic;
  const std::optional<std::complex<double>> z = closed_form_value(e);
  if (!z) return PivotSign::Undecided;
  const double margin = 1e-9 * (1.0 + std::abs(*z));
  if (std::fabs(z->imag()) > margin) return PivotSign::Undecided;
  if (z->real() > margin) return PivotSign::Positive;
  if (z->real() < -margin) return PivotSign::NotPositive;
  return PivotSign::Undecided;
}

// The factor and whether every pivot was shown positive.
struct Factorisation {
  Matrix l;
  bool decided;
};

// Folds the pivots met: none once one rules out (or cannot confirm) a real
// factor.
class PivotRecord {
 public:
  bool accept(const Expression& pivot) {
    const PivotSign sign = pivot_sign(pivot);
    if (sign == PivotSign::NotPositive || sign == PivotSign::Undecided) return false;
    decided_ = decided_ && sign == PivotSign::Positive;
    return true;
  }
  bool decided() const { return decided_; }

 private:
  bool decided_ = true;
};

// Exact LDLᵀ in rationals decides every pivot; then L(i, j) = l(i, j)·√d(j).
std::optional<Factorisation> exact_cholesky(const Matrix& a, u64 n) {
  const std::vector<std::vector<mpq_class>> m = exact_rows(a);
  std::vector<std::vector<mpq_class>> l(n, std::vector<mpq_class>(n, 0));
  std::vector<mpq_class> d(n);
  for (u64 j = 0; j < n; ++j) {
    d[j] = m[j][j];
    for (u64 k = 0; k < j; ++k) d[j] -= l[j][k] * l[j][k] * d[k];
    if (sgn(d[j]) <= 0) return std::nullopt;
    l[j][j] = 1;
    for (u64 i = j + 1; i < n; ++i) {
      mpq_class s = m[i][j];
      for (u64 k = 0; k < j; ++k) s -= l[i][k] * l[j][k] * d[k];
      l[i][j] = s / d[j];
    }
  }
  std::vector<Expression> roots;
  for (const mpq_class& p : d) roots.push_back(square_root(rational_expression(p)));
  Rows out(n, std::vector<Expression>(n, Expression::integer(0)));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j <= i; ++j) {
      const Expression pair[] = {rational_expression(l[i][j]), roots[j]};
      out[i][j] = simplify_multiplication(pair).simplify();
    }
  return Factorisation{Matrix::dense(std::move(out)).optimize(), true};
}

// In floating point; a pivot that is not clearly positive beside its
// diagonal entry withholds the factor, and so does an element that is not
// a finite double, which no finite factor multiplies back to. Every
// product and difference is bounded by the diagonal entries it meets
// (|L(i, k)·L(j, k)| summed is at most √(A(i, i)·A(j, j))), so a matrix
// with a factor has no intermediate value beyond the doubles; one whose
// off-diagonal entry overflows them meets an infinite or NaN pivot and is
// refused there.
std::optional<Factorisation> float_cholesky(const Matrix& a, u64 n) {
  const std::vector<double> m = float_data(a);
  if (!std::all_of(m.begin(), m.end(), [](double x) { return std::isfinite(x); })) return std::nullopt;
  std::vector<double> l(n * n, 0.0);
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j <= i; ++j) {
      double s = m[i * n + j];
      for (u64 k = 0; k < j; ++k) s -= l[i * n + k] * l[j * n + k];
      if (i != j) {
        l[i * n + j] = s / l[j * n + j];
        continue;
      }
      if (!(s > 1e-12 * std::fabs(m[i * n + i]))) return std::nullopt;
      l[i * n + i] = std::sqrt(s);
    }
  Rows out(n, std::vector<Expression>(n, Expression::integer(0)));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j <= i; ++j) out[i][j] = Expression::floating(l[i * n + j]);
  return Factorisation{normal_form_keeping_values(Matrix::dense(std::move(out))), true};
}

// Σ L(i, k)·L(j, k) over k < limit, folded term by term.
Expression row_product(const Rows& l, u64 i, u64 j, u64 limit) {
  Expression s = Expression::integer(0);
  for (u64 k = 0; k < limit; ++k) {
    const Expression pair[] = {l[i][k], l[j][k]};
    const Expression terms[] = {s, simplify_multiplication(pair)};
    s = simplify_addition(terms).simplify();
  }
  return s;
}

// Row by row through the simplifier.
std::optional<Factorisation> symbolic_cholesky(const Matrix& a, u64 n) {
  Rows l(n, std::vector<Expression>(n, Expression::integer(0)));
  PivotRecord pivots;
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j <= i; ++j) {
      const Expression s = row_product(l, i, j, j);
      const Expression terms[] = {a.get_element(i, j), Expression::neg(s)};
      const Expression difference = simplify_addition(terms).simplify();
      if (i == j) {
        if (!pivots.accept(difference)) return std::nullopt;
        l[i][i] = square_root(difference);
      } else {
        const Expression pair[] = {difference, Expression::reciprocal(l[j][j])};
        l[i][j] = simplify_multiplication(pair).simplify();
      }
    }
  return Factorisation{Matrix::dense(std::move(l)).optimize(), pivots.decided()};
}

std::optional<Factorisation> factorise(const Matrix& a) {
  switch (a.form()) {
    case MatrixForm::Identity: return Factorisation{a, true};
    case MatrixForm::Diagonal: {
      PivotRecord pivots;
      std::vector<Expression> roots;
      for (const Expression& d : a.get_if<DiagonalMatrixData>()->diagonal_elements) {
        if (!pivots.accept(d)) return std::nullopt;
        roots.push_back(square_root(d));
      }
      return Factorisation{normal_form_keeping_values(Matrix(DiagonalMatrixData{std::move(roots)})), pivots.decided()};
    }
    case MatrixForm::Scalar: {
      const auto& s = *a.get_if<ScalarMatrixData>();
      PivotRecord pivots;
      if (!pivots.accept(s.scalar_value)) return std::nullopt;
      return Factorisation{Matrix(ScalarMatrixData{s.size, square_root(s.scalar_value)}), pivots.decided()};
    }
    case MatrixForm::Symmetric: break;
    default: return std::nullopt;  // a zero form has zero pivots
  }
  const std::optional<EntryKind> kind = bounded_entry_kind(a);
  if (!kind) return std::nullopt;
  const u64 n = a.dimensions().first;
  switch (*kind) {
    case EntryKind::Exact: return exact_cholesky(a, n);
    case EntryKind::Floats: return float_cholesky(a, n);
    default: return symbolic_cholesky(a, n);
  }
}

}  // namespace

std::optional<CholeskyDecomposition> cholesky_decomposition(const Matrix& a) {
  std::optional<Factorisation> f = factorise(a);
  if (!f) return std::nullopt;
  return CholeskyDecomposition{std::move(f->l)};
}

bool is_positive_definite_cholesky(const Matrix& a) {
  const std::optional<Factorisation> f = factorise(a);
  return f && f->decided;
}

}  // namespace quorvane::matrices
