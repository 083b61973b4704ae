#include <cmath>

#include "core/nearest_double.hpp"
#include "matrices/count_expression.hpp"
#include "matrices/elimination/fields.hpp"
#include "matrices/elimination/term_estimate.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/matrix_size.hpp"
#include "matrices/modular/multimodular.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/operations/diagonal_product.hpp"
#include "matrices/operations/minor_expansion.hpp"
#include "matrices/operations/monomial_determinant.hpp"
#include "matrices/operations/nonsingular_factors.hpp"
#include "core/matrix.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using Rows = std::vector<std::vector<Expression>>;

MathError determinant_error(std::string reason) {
  return MathError::domain_error("determinant", Expression::function("matrix", {}), std::move(reason));
}

// +1 or −1 by the parity of a permutation of 0 … n−1 (n minus its number
// of cycles), 0 when the list is not one.
std::int64_t permutation_sign(const std::vector<u64>& permutation) {
  const u64 n = permutation.size();
  std::vector<bool> seen(n, false);
  for (u64 target : permutation) {
    if (target >= n || seen[target]) return 0;
    seen[target] = true;
  }
  std::vector<bool> visited(n, false);
  u64 cycles = 0;
  for (u64 start = 0; start < n; ++start) {
    if (visited[start]) continue;
    ++cycles;
    for (u64 k = start; !visited[k]; k = permutation[k]) visited[k] = true;
  }
  return (n - cycles) % 2 == 0 ? 1 : -1;
}

Expression two_by_two(const Matrix& a) {
  const Expression minus_one = Expression::integer(-1);
  return Expression::add({Expression::mul({a.get_element(0, 0), a.get_element(1, 1)}),
                          Expression::mul({minus_one, Expression::mul({a.get_element(0, 1), a.get_element(1, 0)})})})
      .simplify();
}

// An exact determinant of numbers as the Float the elimination in doubles
// gives, or as itself where it lies beyond the range of doubles, whose
// Float would be ∞.
Expression exact_determinant_value(const mpq_class& det) {
  const auto bits = [](const mpz_class& v) { return static_cast<long>(mpz_sizeinbase(v.get_mpz_t(), 2)); };
  if (sgn(det) != 0 && bits(det.get_num()) - bits(det.get_den()) > 1022) return rational_expression(det);
  return Expression::floating(nearest_double(det));
}

// A triangular form: the product of its diagonal, which needs no
// elimination, so it is 0 only for a zero element; of numbers a Float.
MathResult<Expression> triangular_determinant(const Matrix& a) {
  const u64 n = a.dimensions().first;
  std::vector<Expression> diagonal;
  diagonal.reserve(n);
  bool numbers = true;
  for (u64 i = 0; i < n; ++i) {
    diagonal.push_back(a.get_element(i, i));
    numbers = numbers && diagonal.back().is_number();
  }
  MathResult<Expression> product = diagonal_product(diagonal);
  if (!product || !numbers || n == 0) return product;
  if (product->number().is_exact()) return exact_determinant_value(product->number().to_mpq());
  return Expression::floating(product->number().to_float());
}

}  // namespace

}  // namespace quorvane::matrices

// Members of Matrix, declared with the value type in core.
namespace quorvane::inline core {

MathResult<Expression> Matrix::determinant() const {
  switch (form()) {
    case MatrixForm::Identity: return Expression::integer(1);
    case MatrixForm::Permutation: return Expression::integer(permutation_sign(get_if<PermutationMatrixData>()->permutation));
    case MatrixForm::Diagonal: return diagonal_product(get_if<DiagonalMatrixData>()->diagonal_elements);
    case MatrixForm::UpperTriangular:
    case MatrixForm::LowerTriangular: return triangular_determinant(*this);
    case MatrixForm::Scalar: {
      const auto& s = *get_if<ScalarMatrixData>();
      Expression power = simplify_power(s.scalar_value, count_expression(s.size)).simplify();
      // A Float power the simplifier keeps as a power leaves the doubles:
      // its IEEE value, ±∞ (or NaN from a NaN).
      if (s.scalar_value.is_float() && !power.is_number())
        return Expression::floating(std::pow(s.scalar_value.float_value(), static_cast<double>(s.size)));
      return power;
    }
    default: break;
  }
  const auto [rows, cols] = dimensions();
  if (rows != cols)
    return determinant_error("Determinant requires square matrix, got " + shape_text(rows, cols));
  if (form() == MatrixForm::Zero) return Expression::integer(0);
  if (std::optional<NumericMatrix> numeric = NumericMatrix::try_from_matrix(*this)) {
    // Exact numbers: the exact value as a Float, so that a singular matrix
    // gives 0 whatever rounding the elimination would meet.
    if (rows <= kMaxExactMatrixSize && entry_kind(*this) == EntryKind::Exact) {
      const std::optional<mpq_class> det = modular_determinant(exact_rows(*this));
      if (!det) return determinant_error("Matrix too large for exact determinant");
      return exact_determinant_value(*det);
    }
    // Floats: 0 when a pivot is within the rounding of its elimination;
    // otherwise the value of the numeric matrix, the product of these
    // pivots (1 × 1 and 2 × 2: its formula, unless that cancels to 0).
    MathResult<std::optional<NumericLUDecomposition>> factors = nonsingular_factors(*numeric, "determinant");
    if (!factors) return std::move(factors).error();
    if (!*factors) return Expression::floating(0.0);
    if (rows <= 2)
      if (MathResult<double> formula = numeric->determinant(); formula && *formula != 0.0)
        return Expression::floating(*formula);
    return Expression::floating((*factors)->determinant());
  }
  switch (rows) {
    case 0: return Expression::integer(1);
    case 1: return get_element(0, 0);
    case 2: return two_by_two(*this);
    default: break;
  }
  if (rows > kMaxSymbolicEliminationSize) return determinant_error("Matrix too large for symbolic elimination");
  const std::vector<std::vector<Expression>> rows_of_elements = to_rows();
  if (!minor_expansion_fits(term_counts(expanded_element_rows(*this))))
    return determinant_error("Determinant has too many terms");
  std::optional<Expression> expanded = monomial_determinant(rows_of_elements);
  if (!expanded) expanded = determinant_by_minors(rows_of_elements);
  if (!expanded) return determinant_error("Determinant has too many terms");
  return std::move(*expanded);
}

Expression Matrix::determinant_lu() const {
  const u64 n = dimensions().first;
  if (n > kMaxSymbolicEliminationSize) return Expression::undefined_call();
  Rows w(n, std::vector<Expression>(n));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) w[i][j] = get_element(i, j);
  std::int64_t sign = 1;
  for (u64 f = 0; f < n; ++f) {
    for (u64 k = f + 1; k < n; ++k)
      if (!is_numeric_zero(w[k][f])) {
        std::swap(w[f], w[k]);
        sign = -sign;
        break;
      }
    if (is_numeric_zero(w[f][f])) return Expression::integer(0);
    const Expression pivot_reciprocal = Expression::reciprocal(w[f][f]);
    for (u64 k = f + 1; k < n; ++k) {
      const Expression factor = product_of({w[k][f], pivot_reciprocal});
      for (u64 c = f; c < n; ++c) {
        const Expression scaled = product_of({factor, w[f][c]});
        const Expression terms[] = {w[k][c], Expression::neg(scaled)};
        w[k][c] = simplify_addition(terms);
      }
    }
  }
  std::vector<Expression> diagonal;
  diagonal.reserve(n);
  for (u64 i = 0; i < n; ++i) diagonal.push_back(w[i][i]);
  return product_of({Expression::integer(sign), product_of(std::move(diagonal))});
}

}  // namespace quorvane::core
