#pragma once
// The members of the Matrix class that are more than a call of one engine
// operation: the factories (sizes are whole non-negative numbers), the
// form tests, element access with signed indices, and the adapters of
// results that the class hands back in another shape.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/expression.hpp"
#include "matrices/decomposition/cholesky.hpp"
#include "matrices/decomposition/lu.hpp"
#include "matrices/decomposition/qr.hpp"
#include "matrices/decomposition/svd.hpp"
#include "matrices/eigenvalues/characteristic.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "matrices/eigenvalues/eigen_records.hpp"
#include "matrices/eigenvalues/minimal_polynomial.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "core/matrix.hpp"
#include "operations/expression_factories.hpp"

namespace quorvane_node::matrix_class {

using quorvane::Expression;
using quorvane::Matrix;
using factories::Dimension;

// ---- Factories
Matrix diagonal(const std::vector<Expression>& elements);
Matrix identity(Dimension size);
Matrix zero(Dimension rows, Dimension cols);
Matrix scalar(Dimension size, const Expression& value);
Matrix lower_triangular(Dimension size, const std::vector<Expression>& elements);
Matrix upper_triangular(Dimension size, const std::vector<Expression>& elements);
Matrix symmetric(Dimension size, const std::vector<Expression>& elements);
// Indices read as unsigned: a negative one addresses no column.
Matrix permutation(const std::vector<std::int64_t>& indices);

// ---- Elements and structure
std::pair<std::uint64_t, std::uint64_t> dimensions(const Matrix& self);
Expression get_element(const Matrix& self, std::int64_t row, std::int64_t col);
bool is_square(const Matrix& self);
bool is_zero(const Matrix& self);
bool is_diagonal(const Matrix& self);
bool is_identity(const Matrix& self);
bool is_symmetric(const Matrix& self);
bool is_small_value(const Matrix& self, const Expression& value, const Expression& reference);
Matrix optimize(const Matrix& self);

// ---- Arithmetic
quorvane::MathResult<Matrix> add(const Matrix& self, const Matrix& other);
quorvane::MathResult<Matrix> multiply(const Matrix& self, const Matrix& other);
Matrix scalar_multiply(const Matrix& self, const Expression& s);
quorvane::MathResult<Expression> determinant(const Matrix& self);
Matrix inverse(const Matrix& self);
Matrix transpose(const Matrix& self);
Expression trace(const Matrix& self);

// ---- Decompositions and spectra
std::optional<quorvane::NumericMatrix> as_numeric(const Matrix& self);
std::optional<quorvane::ComplexEigenDecomposition> complex_eigen_decomposition(const Matrix& self);
std::optional<Matrix> matrix_power_eigen(const Matrix& self, std::int64_t n);
std::optional<Matrix> matrix_power_special(const Matrix& self, std::int64_t n);

}  // namespace quorvane_node::matrix_class
