/*
 * Holds three ways of working with a square matrix. The eigenvalue estimate multiplies a vector by
 * the matrix repeatedly and normalises it in symbolic arithmetic. The root, logarithm and
 * exponential only supply scalar functions, and spectral_function does the matrix work. Integer
 * powers are taken element by element where the form of the matrix allows it and are otherwise
 * passed to integer_matrix_power.
 */
#include "matrices/eigenvalues/power_methods.hpp"

#include <algorithm>

#include "core/zero_one.hpp"
#include "core/matrix_arithmetic.hpp"
#include "matrices/operations/element_steps.hpp"
#include "matrices/operations/matrix_expressions.hpp"
#include "matrices/eigenvalues/spectral_function.hpp"
#include "matrices/exact_square_root.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using Vector = std::vector<Expression>;
using Complex = std::complex<double>;

// The length of v sets the size, so a must have at least that many rows and columns. Each partial
// sum is simplified before the next product is added.
Vector times(const Matrix& a, const Vector& v) {
  const u64 n = v.size();
  Vector w(n, Expression::integer(0));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      const Expression product[] = {a.get_element(i, j), v[j]};
      const Expression terms[] = {w[i], simplify_multiplication(product)};
      w[i] = simplify_addition(terms).simplify();
    }
  return w;
}

Expression power_of(const Expression& base, std::int64_t k) { return simplify_power(base, Expression::integer(k)); }

}  // namespace

EigenDecomposition power_iteration_eigenvalues(const Matrix& a) {
  const u64 n = a.dimensions().first;
  // The refusal still carries a vector matrix, but as n is above the limit here it is a 1 × 1 zero
  // and not a row of n elements.
  if (n > kMaxPowerIterationSize)
    return EigenDecomposition{{Expression::undefined_call()}, Matrix(ZeroMatrixData{1, std::min<u64>(n, 1)})};
  Vector v(n, Expression::integer(1));
  for (int round = 0; round < 4; ++round) {
    const Vector w = times(a, v);
    Vector squares;
    for (const Expression& e : w) squares.push_back(power_of(e, 2));
    const Expression norm = square_root(simplify_addition(squares).simplify());
    // A zero norm cannot be divided by. v then keeps its last value: for the zero matrix that is
    // the vector of ones, and the estimate below becomes 0.
    if (is_zero(norm)) break;
    const Expression inverse = Expression::reciprocal(norm);
    for (u64 i = 0; i < n; ++i) {
      const Expression pair[] = {w[i], inverse};
      v[i] = simplify_multiplication(pair).simplify();
    }
  }
  // The quotient needs no division by v·v, since a completed round leaves v with unit length. For
  // the rows (2, 1) and (1, 2), v becomes (1/√2, 1/√2), Av is (3/√2, 3/√2) and the estimate is 3.
  const Vector av = times(a, v);
  Expression lambda = Expression::integer(0);
  for (u64 i = 0; i < n; ++i) {
    const Expression product[] = {v[i], av[i]};
    const Expression terms[] = {lambda, simplify_multiplication(product)};
    lambda = simplify_addition(terms).simplify();
  }
  return EigenDecomposition{{lambda}, Matrix::dense({v}).optimize()};
}

// No magnitude is compared: 1/1000 against a reference of 1 gives false.
bool is_small_value(const Expression& value, const Expression& reference) {
  return is_zero(value) || value == reference;
}

MathResult<std::optional<Matrix>> matrix_sqrt_eigen(const Matrix& a) {
  // The three members describe one function for different element kinds: on expressions, on
  // complex doubles, and as the kind handed to interpolated_function. spectral_function chooses
  // between them, so they must agree on the branch.
  return spectral_function(a, {[](const Expression& l) -> std::optional<Expression> { return square_root(l); },
                               [](Complex z) -> std::optional<Complex> { return std::sqrt(z); },
                               MatrixFunctionKind::SquareRoot});
}

// The natural logarithm, principal branch.
MathResult<std::optional<Matrix>> matrix_logarithm_eigen(const Matrix& a) {
  return spectral_function(a, {[](const Expression& l) -> std::optional<Expression> {
                                 // ln has no value at 0, and one refused eigenvalue makes the
                                 // exact path give no matrix.
                                 if (is_zero(l)) return std::nullopt;
                                 return Expression::function("ln", {l});
                               },
                               [](Complex z) -> std::optional<Complex> {
                                 // The same refusal for doubles. Without it std::log would put −∞
                                 // into the product V·f(Λ)·V⁻¹.
                                 if (z == 0.0) return std::nullopt;
                                 return std::log(z);
                               },
                               MatrixFunctionKind::Logarithm});
}

MathResult<std::optional<Matrix>> matrix_exponential_eigen(const Matrix& a) {
  // exp is defined everywhere, so neither function refuses an eigenvalue.
  return spectral_function(a, {[](const Expression& l) -> std::optional<Expression> {
                                 return Expression::function("exp", {l});
                               },
                               [](Complex z) -> std::optional<Complex> { return std::exp(z); },
                               MatrixFunctionKind::Exponential});
}

std::optional<Matrix> matrix_power_eigen(const Matrix& a, std::int64_t k) { return integer_matrix_power(a, k); }

// Where the form is diagonal, Aᵏ needs only the powers of the diagonal elements, so no matrix
// product is formed. No result means that a negative power met a singular matrix, or that
// matrix_power_eigen gave none.
std::optional<Matrix> matrix_power_special(const Matrix& a, std::int64_t k) {
  switch (a.form()) {
    case MatrixForm::Identity: return a;
    case MatrixForm::Zero: {
      if (k < 0) return std::nullopt;
      const auto [rows, cols] = a.dimensions();
      if (k == 0) return Matrix(IdentityMatrixData{std::min(rows, cols)});
      return a;
    }
    // A negative power of a zero on the diagonal: singular, no result.
    case MatrixForm::Diagonal: {
      // One zero element with k < 0 refuses the whole matrix, as no inverse exists. Otherwise
      // diag(2, 3) with k = −1 gives diag(1/2, 1/3).
      std::vector<Expression> powers;
      for (const Expression& d : a.get_if<DiagonalMatrixData>()->diagonal_elements) {
        if (k < 0 && is_zero(d)) return std::nullopt;
        powers.push_back(power_of(d, k));
      }
      return Matrix(DiagonalMatrixData{std::move(powers)}).optimize();
    }
    case MatrixForm::Scalar: {
      const auto& s = *a.get_if<ScalarMatrixData>();
      // A scalar matrix of size 0 has no diagonal element to invert, so a stored value of zero
      // does not refuse its negative powers.
      if (k < 0 && s.size > 0 && is_zero(s.scalar_value)) return std::nullopt;
      return Matrix(ScalarMatrixData{s.size, power_of(s.scalar_value, k)});
    }
    default: return matrix_power_eigen(a, k);
  }
}

}  // namespace quorvane::matrices
