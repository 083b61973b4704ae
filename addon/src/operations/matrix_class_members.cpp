/*
 * Builds matrices in a chosen storage form and answers structure questions largely from that form
 * instead of comparing entries. Arithmetic and powers go on to the engine: add, multiply and
 * determinant return a MathResult that the caller must test, while as_numeric and the powers use
 * an optional. Signed indices are converted to unsigned before the engine sees them.
 */
#include "operations/matrix_class_members.hpp"

#include "matrices/diagonal_forms.hpp"
#include "matrices/eigenvalues/power_methods.hpp"
#include "core/matrix_arithmetic.hpp"

namespace quorvane_node::matrix_class {

using namespace quorvane;

// Of these factories only this one calls optimize(), so its result may end up in a form other than
// Diagonal; the others hand back the data as built.
Matrix diagonal(const std::vector<Expression>& elements) { return Matrix(DiagonalMatrixData{elements}).optimize(); }
Matrix identity(Dimension size) { return Matrix(IdentityMatrixData{size.value}); }
Matrix zero(Dimension rows, Dimension cols) { return Matrix(ZeroMatrixData{rows.value, cols.value}); }
Matrix scalar(Dimension size, const Expression& value) { return Matrix(ScalarMatrixData{size.value, value}); }
Matrix lower_triangular(Dimension size, const std::vector<Expression>& elements) {
  return Matrix(LowerTriangularMatrixData{size.value, elements});
}
Matrix upper_triangular(Dimension size, const std::vector<Expression>& elements) {
  return Matrix(UpperTriangularMatrixData{size.value, elements});
}
Matrix symmetric(Dimension size, const std::vector<Expression>& elements) {
  return Matrix(SymmetricMatrixData{size.value, elements});
}
Matrix permutation(const std::vector<std::int64_t>& indices) {
  // The range constructor converts index by index, modulo 2^64: -1 becomes 2^64 - 1.
  return Matrix(PermutationMatrixData{std::vector<std::uint64_t>(indices.begin(), indices.end())});
}

std::pair<std::uint64_t, std::uint64_t> dimensions(const Matrix& self) { return self.dimensions(); }
Expression get_element(const Matrix& self, std::int64_t row, std::int64_t col) {
  // Negative indices wrap here too, so -1 reaches the engine as a huge index and not as "the last
  // one".
  return self.get_element(static_cast<std::uint64_t>(row), static_cast<std::uint64_t>(col));
}
bool is_square(const Matrix& self) { return self.is_square(); }
bool is_zero(const Matrix& self) { return self.form() == MatrixForm::Zero; }
bool is_diagonal(const Matrix& self) { return is_diagonal_form(self); }
// Two kinds of data count as an identity: the Identity form, and scalar data whose value is 1.
// scalar(3, 1) is not optimized when built, and the second test is what recognizes it.
bool is_identity(const Matrix& self) {
  if (self.form() == MatrixForm::Identity) return true;
  const auto* s = self.get_if<ScalarMatrixData>();
  return s && s->scalar_value == Expression::integer(1);
}
// A diagonal matrix equals its transpose, so those forms are accepted besides Symmetric. Entries
// are not compared.
bool is_symmetric(const Matrix& self) { return is_diagonal(self) || self.form() == MatrixForm::Symmetric; }
// The matrix plays no part; only value and reference decide.
bool is_small_value(const Matrix&, const Expression& value, const Expression& reference) {
  return quorvane::is_small_value(value, reference);
}
Matrix optimize(const Matrix& self) { return self.optimized(); }

MathResult<Matrix> add(const Matrix& self, const Matrix& other) { return CoreMatrixOps::add(self, other); }
MathResult<Matrix> multiply(const Matrix& self, const Matrix& other) { return CoreMatrixOps::multiply(self, other); }
// The qualifier matters: this member has the engine function's name and parameters, so a bare call
// would find the member as well.
Matrix scalar_multiply(const Matrix& self, const Expression& s) { return quorvane::scalar_multiply(self, s); }
MathResult<Expression> determinant(const Matrix& self) { return self.determinant(); }
Matrix inverse(const Matrix& self) { return self.inverse(); }
Matrix transpose(const Matrix& self) { return self.transpose(); }
Expression trace(const Matrix& self) { return self.trace(); }

std::optional<NumericMatrix> as_numeric(const Matrix& self) { return NumericMatrix::try_from_matrix(self); }
std::optional<ComplexEigenDecomposition> complex_eigen_decomposition(const Matrix&) { return std::nullopt; }
std::optional<Matrix> matrix_power_eigen(const Matrix& self, std::int64_t n) {
  return quorvane::matrix_power_eigen(self, n);
}
std::optional<Matrix> matrix_power_special(const Matrix& self, std::int64_t n) {
  return quorvane::matrix_power_special(self, n);
}

}  // namespace quorvane_node::matrix_class
