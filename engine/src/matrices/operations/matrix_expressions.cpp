#include "matrices/operations/matrix_expressions.hpp"

#include "matrices/operations/core_matrix_ops.hpp"
#include "matrices/operations/element_steps.hpp"

namespace quorvane {

namespace {

bool is_matrix(const Expression& e) { return e.kind() == ExprKind::Matrix; }

}  // namespace

Expression matrix_multiply(const Expression& a, const Expression& b) {
  if (!is_matrix(a) || !is_matrix(b)) return undefined_call();
  MathResult<Matrix> product = CoreMatrixOps::multiply(a.matrix_data(), b.matrix_data());
  if (!product) return undefined_call();
  return Expression::matrix(std::move(product).value());
}

Expression matrix_power(const Expression& a, const Expression& exponent) {
  if (!is_matrix(a) || !exponent.is_integer()) return undefined_call();
  const std::int64_t n = exponent.integer_value();
  if (n < -kMaxMatrixPowerExponent || n > kMaxMatrixPowerExponent) return undefined_call();
  if (n < 0) return matrix_power(Expression::matrix(a.matrix_data().inverse()), Expression::integer(-n));
  if (n == 0) {
    const auto [rows, cols] = a.matrix_data().dimensions();
    return rows == cols ? Expression::matrix(Matrix(IdentityMatrixData{rows})) : undefined_call();
  }
  Expression power = a;
  for (std::int64_t k = 1; k < n; ++k) {
    power = matrix_multiply(power, a);
    if (!is_matrix(power)) return power;
  }
  return power;
}

}  // namespace quorvane
