#include "matrices/operations/matrix_expressions.hpp"

#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/operations/core_matrix_ops.hpp"
#include "matrices/unified/matrix.hpp"

namespace quorvane {

namespace {

bool is_matrix(const Expression& e) { return e.kind() == ExprKind::Matrix; }

// |n| within kMaxMatrixPowerExponent, and rows^|n| within the growth bound
// for a matrix with an element that is not a number.
bool power_within_bounds(const Matrix& m, std::int64_t n) {
  if (n < -kMaxMatrixPowerExponent || n > kMaxMatrixPowerExponent) return false;
  if (NumericMatrix::can_convert_matrix(m)) return true;
  const std::uint64_t rows = m.dimensions().first;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(n < 0 ? -n : n);
  std::uint64_t growth = 1;
  for (std::uint64_t k = 0; k < magnitude && rows > 1; ++k)
    if (__builtin_mul_overflow(growth, rows, &growth) || growth > kMaxSymbolicMatrixPowerGrowth) return false;
  return true;
}

}  // namespace

Expression matrix_multiply(const Expression& a, const Expression& b) {
  if (!is_matrix(a) || !is_matrix(b)) return Expression::undefined_call();
  MathResult<Matrix> product = CoreMatrixOps::multiply(a.matrix_data(), b.matrix_data());
  if (!product) return Expression::undefined_call();
  return Expression::matrix(std::move(product).value());
}

Expression matrix_power(const Expression& a, const Expression& exponent) {
  if (!is_matrix(a) || !exponent.is_integer()) return Expression::undefined_call();
  const std::int64_t n = exponent.integer_value();
  if (!power_within_bounds(a.matrix_data(), n)) return Expression::undefined_call();
  if (n < 0) return matrix_power(Expression::matrix(a.matrix_data().inverse()), Expression::integer(-n));
  if (n == 0) {
    const auto [rows, cols] = a.matrix_data().dimensions();
    return rows == cols ? Expression::matrix(Matrix(IdentityMatrixData{rows})) : Expression::undefined_call();
  }
  Expression power = a;
  for (std::int64_t k = 1; k < n; ++k) {
    power = matrix_multiply(power, a);
    if (!is_matrix(power)) return power;
  }
  return power;
}

}  // namespace quorvane
