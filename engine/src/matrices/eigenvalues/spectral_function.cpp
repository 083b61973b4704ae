#include "matrices/eigenvalues/spectral_function.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/tree_walk.hpp"
#include "matrices/closed_form_value.hpp"
#include "matrices/diagonal_forms.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "matrices/elimination/fields.hpp"
#include "matrices/elimination/gauss_jordan.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/operations/element_steps.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using Complex = std::complex<double>;
using Grid = std::vector<std::vector<Complex>>;

// The entries of the eigenvector matrix as complex numbers.
std::optional<Grid> complex_grid(const Matrix& m, u64 n) {
  Grid g(n, std::vector<Complex>(n));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      const std::optional<Complex> z = closed_form_value(m.get_element(i, j));
      if (!z) return std::nullopt;
      g[i][j] = *z;
    }
  return g;
}

std::optional<Matrix> numeric_function(const EigenDecomposition& d, const ScalarFunction& f) {
  const u64 n = d.eigenvalues.size();
  std::vector<Complex> values;
  for (const Expression& lambda : d.eigenvalues) {
    const std::optional<Complex> z = closed_form_value(lambda);
    if (!z) return std::nullopt;
    const std::optional<Complex> value = f.numeric(*z);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  const std::optional<Grid> v = complex_grid(d.eigenvectors, n);
  if (!v) return std::nullopt;
  double scale = 0.0;
  for (const auto& row : *v)
    for (const Complex& z : row) scale = std::max(scale, std::abs(z));
  const std::optional<Grid> w = gauss_jordan_inverse(*v, ComplexField{1e-12 * scale * static_cast<double>(n)});
  if (!w) return std::nullopt;
  Grid result(n, std::vector<Complex>(n, 0.0));
  double size = 0.0;
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      for (u64 k = 0; k < n; ++k) result[i][j] += (*v)[i][k] * values[k] * (*w)[k][j];
      size = std::max(size, std::abs(result[i][j]));
    }
  // A real matrix with conjugate eigenvalues has a real exponential: the
  // imaginary residue of the rounding is dropped.
  const double residue = 1e-10 * (1.0 + size);
  return dense_of_shape(n, n, [&](u64 i, u64 j) {
           const Complex z = result[i][j];
           return complex_float_expression(std::fabs(z.imag()) <= residue ? Complex(z.real(), 0.0) : z);
         }).optimize();
}

// V⁻¹ exactly: rational elimination for rational eigenvectors, the
// symbolic inverse otherwise.
std::optional<Matrix> exact_inverse_of(const Matrix& v, u64 n) {
  if (entry_kind(v) != EntryKind::Exact) {
    Matrix inverse = v.inverse();
    if (inverse.dimensions() != std::pair<u64, u64>{n, n}) return std::nullopt;
    return inverse;
  }
  const auto w = gauss_jordan_inverse(exact_rows(v), ExactField{});
  if (!w) return std::nullopt;
  return dense_of_shape(n, n, [&](u64 i, u64 j) { return rational_expression((*w)[i][j]); });
}

std::optional<Matrix> exact_function(const EigenDecomposition& d, const ScalarFunction& f) {
  std::vector<Expression> values;
  for (const Expression& lambda : d.eigenvalues) {
    std::optional<Expression> value = f.exact(lambda);
    if (!value) return std::nullopt;
    values.push_back(std::move(*value));
  }
  if (d.eigenvectors.form() == MatrixForm::Identity) return Matrix(DiagonalMatrixData{std::move(values)}).optimize();
  const u64 n = values.size();
  const std::optional<Matrix> w = exact_inverse_of(d.eigenvectors, n);
  if (!w) return std::nullopt;
  return dense_of_shape(n, n, [&](u64 i, u64 j) {
           std::vector<Expression> terms;
           for (u64 k = 0; k < n; ++k) {
             const Expression factors[] = {d.eigenvectors.get_element(i, k), values[k], w->get_element(k, j)};
             terms.push_back(simplify_multiplication(factors));
           }
           return simplify_addition(terms).simplify();
         }).optimize();
}

// A matrix of a general form equal to its transpose; the special forms
// already give a diagonal result.
bool is_symmetric(const Matrix& a, u64 n) {
  switch (a.form()) {
    case MatrixForm::Symmetric: return true;
    case MatrixForm::Identity:
    case MatrixForm::Zero:
    case MatrixForm::Diagonal:
    case MatrixForm::Scalar: return false;
    default: break;
  }
  for (u64 i = 0; i < n; ++i)
    for (u64 j = i + 1; j < n; ++j)
      if (!(a.get_element(i, j) == a.get_element(j, i))) return false;
  return true;
}

// f(A) is a polynomial in A, so a symmetric A (real or complex) has a
// symmetric f(A): its upper triangle, mirrored, drops the rounding or the
// differing forms of the two triangles of V·f(Λ)·V⁻¹.
Matrix mirrored_upper(const Matrix& m, u64 n) {
  return dense_of_shape(n, n, [&](u64 i, u64 j) { return m.get_element(std::min(i, j), std::max(i, j)); }).optimize();
}

// An element holds a Float: the simplifier turns a function of an exact
// number inside a product into a double, and a sum of such products may
// cancel to far fewer digits than a double carries.
bool holds_float_element(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j) {
      const bool free = walk_distinct_nodes(m.get_element(i, j), [](const Expression* e, auto& stack) {
        if (e->is_number()) return !e->is_float();
        push_arithmetic_children(*e, stack);
        return true;
      });
      if (!free) return true;
    }
  return false;
}

// Every element of a matrix of numbers as the exact rational it stands
// for (a finite double is a binary fraction); none for an infinite or NaN
// Float.
std::optional<Matrix> exact_values_of(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  std::vector<std::vector<Expression>> out(rows);
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j) {
      const Expression e = a.get_element(i, j);
      if (e.is_float() && !std::isfinite(e.float_value())) return std::nullopt;
      out[i].push_back(rational_expression(e.number().to_mpq()));
    }
  return Matrix::dense(std::move(out));
}

}  // namespace

MathResult<std::optional<Matrix>> spectral_function(const Matrix& a, const ScalarFunction& f) {
  const std::optional<EigenDecomposition> d = eigen_decomposition(a);
  if (!d) return std::optional<Matrix>{};
  const bool float_values = std::any_of(d->eigenvalues.begin(), d->eigenvalues.end(), is_float_value);
  const u64 n = d->eigenvalues.size();
  std::optional<Matrix> result;
  const std::optional<EntryKind> kind = entry_kind(a);
  const bool numbers = !is_diagonal_form(a) && (kind == EntryKind::Exact || kind == EntryKind::Floats);
  if (!numbers) {
    result = kind == EntryKind::Floats || float_values ? numeric_function(*d, f) : exact_function(*d, f);
  } else {
    if (kind == EntryKind::Exact && !float_values) result = exact_function(*d, f);
    // The doubles of V·f(Λ)·V⁻¹ lose what the condition of V multiplies:
    // a matrix of numbers whose exact form does not serve gets the
    // function of the exact values of its elements.
    if (!result || holds_float_element(*result)) {
      const std::optional<Matrix> exact = exact_values_of(a);
      if (!exact) return std::optional<Matrix>{};
      MathResult<std::optional<Matrix>> precise = interpolated_function(*exact, f.precise);
      if (!precise) return std::move(precise).error();
      result = std::move(precise).value();
    }
  }
  if (!result || result->dimensions() != std::pair<u64, u64>{n, n} || !is_symmetric(a, n)) return result;
  return std::optional<Matrix>(mirrored_upper(*result, n));
}

}  // namespace quorvane::matrices
