/*
 * Computes singular-value decompositions, ranks and condition numbers. Each of the three entry
 * points first answers the structured forms from their payload and only then looks at the
 * elements. Matrices of numbers share one Jacobi routine in doubles, whose singular values carry a
 * common power-of-two exponent. Ranks of exact and symbolic matrices come from elimination
 * instead, so rounding in the singular values does not decide them. The condition number joins
 * both: the ratio comes from the singular values, while for exact elements the rank is asked first
 * whether the matrix is singular.
 */
#include "matrices/decomposition/svd.hpp"

#include <algorithm>
#include <cmath>

#include "core/zero_one.hpp"
#include "matrices/elimination/fields.hpp"
#include "matrices/elimination/row_echelon.hpp"
#include "matrices/elimination/term_estimate.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/modular/multimodular.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/numeric/jacobi_svd.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/operations/element_steps.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

Expression absolute_value(const Expression& d) {
  if (!d.is_number()) return Expression::function("abs", {d});
  if (d.number().sign() >= 0) return d;
  return Expression::neg(d);
}

// Zero gets sign 1, not 0, so that Vᵀ keeps entries of ±1 and stays orthogonal: the diagonal (−3,
// 0) gives Σ = (3, 0) and Vᵀ = (−1, 1).
Expression sign_of(const Expression& d) {
  if (!d.is_number()) return Expression::function("sign", {d});
  return Expression::integer(d.number().sign() < 0 ? -1 : 1);
}

// An empty result has two sources that callers cannot tell apart: elements that do not convert to
// doubles, and a Jacobi iteration without a result.
std::optional<ThinSvd> numeric_svd(const Matrix& a) {
  const std::optional<NumericMatrix> numeric = NumericMatrix::try_from_matrix(a);
  if (!numeric) return std::nullopt;
  const auto [rows, cols] = numeric->dimensions();
  return jacobi_svd(rows, cols, numeric->data());
}

// The data is row-major with `cols` as the stride, so the caller must pass the factor's own width:
// in a 3 × 2 factor, element (2, 1) is data[5].
Matrix float_matrix(u64 rows, u64 cols, const std::vector<double>& data) {
  return normal_form_keeping_values(
      dense_of_shape(rows, cols, [&](u64 i, u64 j) { return Expression::floating(data[i * cols + j]); }));
}

// The values keep the order of the diagonal and are not sorted, unlike those of the numeric path:
// (1, −3) gives Σ = (1, 3). Each sign goes to Vᵀ, so |d|·sign(d) gives back d.
SVDDecomposition diagonal_svd(const std::vector<Expression>& d) {
  std::vector<Expression> values, signs;
  for (const Expression& e : d) {
    values.push_back(absolute_value(e));
    signs.push_back(sign_of(e));
  }
  const u64 n = d.size();
  return SVDDecomposition{Matrix(IdentityMatrixData{n}), normal_form_keeping_values(Matrix(DiagonalMatrixData{std::move(values)})),
                          Matrix(DiagonalMatrixData{std::move(signs)}).optimize()};
}

// Count of singular values above 1e-10 of the largest.
u64 numeric_rank(const std::vector<double>& sigma) {
  // Relies on descending order, with sigma[0] the largest. The threshold is relative, so a common
  // scale does not matter and sigma_exponent can be ignored: (4, 1e-11) has rank 1, because 1e-11
  // is below 4e-10.
  if (sigma.empty() || sigma[0] == 0.0) return 0;
  return static_cast<u64>(std::count_if(sigma.begin(), sigma.end(), [&](double s) { return s > 1e-10 * sigma[0]; }));
}

template <class Field>
std::optional<u64> eliminated_rank(std::vector<std::vector<typename Field::Value>> rows, const Field& field) {
  const auto echelon = row_echelon(std::move(rows), field);
  // The field records a failure while the elimination runs, so it can only be asked afterwards,
  // and the pivots of a failed run must not be counted.
  if (field.failed()) return std::nullopt;
  return echelon.pivot_columns.size();
}

MathError rank_error(const char* reason) {
  return MathError::domain_error("rank", Expression::function("matrix", {}), reason);
}

Expression unevaluated_condition(const Matrix& a) {
  return Expression::function("condition_number", {Expression::matrix(a)});
}

// max|d|/min|d| over numbers given as doubles, or Infinity.
Expression ratio_or_infinity(double largest, double smallest) {
  // Written as a negated comparison so that a NaN is caught along with zero.
  if (!(smallest > 0.0)) return Expression::infinity();
  return Expression::floating(largest / smallest);
}

// One element that is not a number leaves the whole call unevaluated, since magnitudes can then
// not be ordered. Pointers to the extreme elements are kept, not their doubles, so an exact
// diagonal gets an exact answer: (2, −6) gives 6 · 1/2 = 3. A single Float among the elements
// switches the ratio to doubles.
Expression diagonal_condition(const Matrix& a, const std::vector<Expression>& d) {
  if (d.empty()) return Expression::integer(1);
  const Expression* largest = nullptr;
  const Expression* smallest = nullptr;
  bool exact = true;
  for (const Expression& e : d) {
    if (!e.is_number()) return unevaluated_condition(a);
    exact = exact && !e.is_float();
    const double m = std::fabs(e.number().to_float());
    if (!largest || m > std::fabs(largest->number().to_float())) largest = &e;
    if (!smallest || m < std::fabs(smallest->number().to_float())) smallest = &e;
  }
  if (is_zero(*smallest)) return Expression::infinity();
  if (!exact) return ratio_or_infinity(std::fabs(largest->number().to_float()), std::fabs(smallest->number().to_float()));
  const Expression pair[] = {absolute_value(*largest), Expression::reciprocal(absolute_value(*smallest))};
  return simplify_multiplication(pair).simplify();
}

}  // namespace

std::optional<SVDDecomposition> svd_decomposition(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  switch (a.form()) {
    case MatrixForm::Identity: return SVDDecomposition{a, a, a};
    // The outer factors are square of the row and the column count and Σ is the zero matrix
    // itself, so the shapes match even when it is rectangular.
    case MatrixForm::Zero: return SVDDecomposition{Matrix(IdentityMatrixData{rows}), a, Matrix(IdentityMatrixData{cols})};
    case MatrixForm::Diagonal: return diagonal_svd(a.get_if<DiagonalMatrixData>()->diagonal_elements);
    case MatrixForm::Scalar: {
      const auto& s = *a.get_if<ScalarMatrixData>();
      return SVDDecomposition{Matrix(IdentityMatrixData{s.size}), Matrix(ScalarMatrixData{s.size, absolute_value(s.scalar_value)}),
                              Matrix(ScalarMatrixData{s.size, sign_of(s.scalar_value)})};
    }
    default: break;
  }
  const std::optional<ThinSvd> svd = numeric_svd(a);
  if (!svd) return std::nullopt;
  const u64 k = svd->sigma.size();
  std::vector<Expression> sigma;
  for (double s : svd->sigma) {
    // The common exponent is put back only here: 0.75 with exponent 3 becomes 6. It belongs to Σ
    // alone, so U and Vᵀ are used as they come.
    const double value = std::ldexp(s, svd->sigma_exponent);
    if (!std::isfinite(value)) return std::nullopt;  // Σ beyond the doubles
    sigma.push_back(Expression::floating(value));
  }
  return SVDDecomposition{float_matrix(rows, k, svd->u), normal_form_keeping_values(Matrix(DiagonalMatrixData{std::move(sigma)})),
                          float_matrix(k, cols, svd->v_t)};
}

MathResult<u64> rank_via_svd(const Matrix& a) {
  switch (a.form()) {
    case MatrixForm::Identity: return a.get_if<IdentityMatrixData>()->size;
    case MatrixForm::Zero: return u64{0};
    case MatrixForm::Diagonal: {
      const auto& d = a.get_if<DiagonalMatrixData>()->diagonal_elements;
      return static_cast<u64>(std::count_if(d.begin(), d.end(), [](const Expression& e) { return !is_zero(e); }));
    }
    case MatrixForm::Scalar: {
      const auto& s = *a.get_if<ScalarMatrixData>();
      return is_zero(s.scalar_value) ? u64{0} : s.size;
    }
    default: break;
  }
  const std::optional<EntryKind> kind = entry_kind(a);
  // An absent kind compares unequal to Floats and falls through to the size test below.
  if (kind == EntryKind::Floats) {
    // Checked ahead of the iteration so that an element that is not finite is reported as such,
    // and not as singular values that were not found.
    const MathResult<std::vector<std::vector<double>>> finite = finite_float_rows("rank", a);
    if (!finite) return finite.error();
    const std::optional<ThinSvd> svd = numeric_svd(a);
    if (!svd) return rank_error("Singular values not found within the iteration bounds");
    return numeric_rank(svd->sigma);
  }
  // The dereference of `kind` below counts on this test having turned away a matrix for which
  // entry_kind gave nothing.
  if (!bounded_entry_kind(a)) return rank_error("Matrix too large for exact rank");
  std::optional<u64> rank;
  if (*kind == EntryKind::Exact) {
    rank = modular_rank(exact_rows(a));
  } else {
    std::vector<std::vector<Expression>> expanded = expanded_element_rows(a);
    // The estimate needs only the number of terms in each element, so an elimination that would
    // grow too large is refused before any symbolic step is taken.
    if (!row_echelon_fits(term_counts(expanded))) return rank_error("Matrix too large for exact rank");
    rank = eliminated_rank(std::move(expanded), ExpressionField{});
  }
  if (!rank) return rank_error("Matrix too large for exact rank");
  return *rank;
}

Expression condition_number_via_svd(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  switch (a.form()) {
    case MatrixForm::Identity: return Expression::integer(1);
    case MatrixForm::Zero: return rows == 0 || cols == 0 ? Expression::integer(1) : Expression::infinity();
    case MatrixForm::Diagonal: return diagonal_condition(a, a.get_if<DiagonalMatrixData>()->diagonal_elements);
    case MatrixForm::Scalar: {
      const auto& s = *a.get_if<ScalarMatrixData>();
      if (s.size == 0) return Expression::integer(1);
      return diagonal_condition(a, {s.scalar_value});
    }
    default: break;
  }
  // Must precede the numeric path, which reads the front and back of the singular values and so
  // needs at least one.
  if (rows == 0 || cols == 0) return Expression::integer(1);
  const std::optional<EntryKind> kind = entry_kind(a);
  if (kind != EntryKind::Exact && kind != EntryKind::Floats) return unevaluated_condition(a);
  const std::optional<ThinSvd> svd = numeric_svd(a);
  if (!svd) return unevaluated_condition(a);
  if (*kind == EntryKind::Exact) {
    const MathResult<u64> rank = rank_via_svd(a);
    // Full rank means the smaller dimension, so a rectangular matrix with independent rows or
    // columns still gets a finite ratio.
    if (rank && *rank < std::min(rows, cols)) return Expression::infinity();
    if (rank) {
      // Shown nonsingular: a ratio past the doubles (or a smallest value
      // that rounds to 0) is left unevaluated rather than taken for ∞.
      const double ratio = svd->sigma.front() / svd->sigma.back();
      return std::isfinite(ratio) ? Expression::floating(ratio) : unevaluated_condition(a);
    }
  }
  // Reached by floats, and by exact matrices whose rank could not be found; for both, the relative
  // threshold decides singularity. The common exponent cancels in the ratio, so the scaled values
  // serve.
  if (numeric_rank(svd->sigma) < svd->sigma.size()) return Expression::infinity();
  return ratio_or_infinity(svd->sigma.front(), svd->sigma.back());
}

}  // namespace quorvane::matrices
