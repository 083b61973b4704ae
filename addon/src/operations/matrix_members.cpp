/*
 * Carries matrix arithmetic from Expression to the engine's Matrix and back. The arithmetic
 * functions test their operands before touching matrix_data(), and because undefined() is not a
 * matrix, a failed step makes the steps chained after it undefined() too. simplify_matrix differs
 * in returning a non-matrix unchanged.
 */
#include "operations/matrix_members.hpp"

#include "core/matrix_arithmetic.hpp"
#include "operations/expression_queries.hpp"

namespace quorvane_node::matrix_members {
namespace {

using quorvane::CoreMatrixOps;
using quorvane::Matrix;

// Drops the error itself: the caller learns that the operation failed, not why.
Expression matrix_or_undefined(const quorvane::MathResult<Matrix>& result) {
  return result ? Expression::matrix(*result) : Expression::undefined_call();
}

}  // namespace

Expression matrix_add(const Expression& self, const Expression& other) {
  if (!queries::is_matrix(self) || !queries::is_matrix(other)) return Expression::undefined_call();
  return matrix_or_undefined(CoreMatrixOps::add(self.matrix_data(), other.matrix_data()));
}

Expression matrix_subtract(const Expression& self, const Expression& other) {
  if (!queries::is_matrix(self) || !queries::is_matrix(other)) return Expression::undefined_call();
  // Subtraction reuses add by negating first: [5] - [3] is computed as [5] + [-3]. Whatever makes
  // add fail therefore makes this fail too.
  Matrix negated = quorvane::scalar_multiply(other.matrix_data(), Expression::integer(-1));
  return matrix_or_undefined(CoreMatrixOps::add(self.matrix_data(), negated));
}

Expression matrix_scalar_multiply(const Expression& self, const Expression& scalar) {
  if (!queries::is_matrix(self)) return Expression::undefined_call();
  // The product passes through simplify(), whereas sums and differences are wrapped as add returns
  // them.
  return Expression::matrix(quorvane::scalar_multiply(self.matrix_data(), scalar)).simplify();
}

Expression matrix_determinant(const Expression& self) {
  if (!queries::is_matrix(self)) return Expression::undefined_call();
  // The determinant can fail for a matrix operand as well, so undefined() has two causes here.
  quorvane::MathResult<Expression> determinant = self.matrix_data().determinant();
  return determinant ? std::move(determinant).value() : Expression::undefined_call();
}

Expression matrix_inverse(const Expression& self) {
  if (!queries::is_matrix(self)) return Expression::undefined_call();
  // inverse() gives a plain Matrix and no error, so a matrix operand yields a matrix expression in
  // every case.
  return Expression::matrix(self.matrix_data().inverse());
}

Expression matrix_trace(const Expression& self) {
  if (!queries::is_matrix(self)) return Expression::undefined_call();
  return self.matrix_data().trace();
}

Expression matrix_transpose(const Expression& self) {
  if (!queries::is_matrix(self)) return Expression::undefined_call();
  return Expression::matrix(self.matrix_data().transpose());
}

Expression simplify_matrix(const Expression& self) {
  if (!queries::is_matrix(self)) return self;
  return Expression::matrix(self.matrix_data().optimized());
}

}  // namespace quorvane_node::matrix_members
