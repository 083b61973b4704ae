/*
 * Multiplies matrix expressions and raises them to integer powers, turning each failure of the
 * matrix layer into undefined(). The expression functions check the kinds of their operands,
 * unwrap the matrices and wrap the result again. A power first passes the cost bounds, then goes
 * either to the exact-number routine or to repeated squaring with the general product.
 */
#include "matrices/operations/matrix_expressions.hpp"

#include "matrices/diagonal_forms.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/operations/exact_number_product.hpp"
#include "core/matrix_arithmetic.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

namespace {

bool is_matrix(const Expression& e) { return e.kind() == ExprKind::Matrix; }

// |n| within kMaxMatrixPowerExponent, and rows^|n| within the growth bound
// for a matrix with an element that is not a number.
bool power_within_bounds(const Matrix& m, std::int64_t n) {
  // This test must come first: it keeps out −2^63, so the negation below cannot overflow.
  if (n < -kMaxMatrixPowerExponent || n > kMaxMatrixPowerExponent) return false;
  if (NumericMatrix::can_convert_matrix(m)) return true;
  const std::uint64_t rows = m.dimensions().first;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(n < 0 ? -n : n);
  std::uint64_t growth = 1;
  // With 4 rows, growth reaches 4^8 = 65536 = 2^16 and passes, while a ninth factor fails. With at
  // most one row nothing grows, so the loop is skipped.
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
  std::optional<Matrix> power = integer_matrix_power(a.matrix_data(), exponent.integer_value());
  if (!power) return Expression::undefined_call();
  return Expression::matrix(std::move(*power));
}

std::optional<Matrix> integer_matrix_power(const Matrix& a, std::int64_t n) {
  if (!power_within_bounds(a, n)) return std::nullopt;
  const auto [rows, cols] = a.dimensions();
  // Settled before the loop, which would find no set bit in 0 and leave the result empty.
  if (n == 0) {
    if (rows != cols) return std::nullopt;
    return Matrix(IdentityMatrixData{rows});
  }
  // Diagonal forms stay on the general path below, even when their elements are exact.
  if (rows == cols && !is_diagonal_form(a) && entry_kind(a) == EntryKind::Exact) return exact_number_power(a, n);
  Matrix base = a;
  if (n < 0) {
    if (rows != cols) return std::nullopt;
    base = a.inverse();
    // A failed inverse comes back as an empty matrix rather than an error, so it shows in the row
    // count.
    if (base.dimensions().first != rows) return std::nullopt;  // no inverse
  }
  // Squarings from the lowest bit up; the product starts at the first set bit.
  std::uint64_t remaining = static_cast<std::uint64_t>(n < 0 ? -n : n);
  // Empty until the first set bit, which saves a product with the identity. For n = 6 (binary 110)
  // the result starts as a² and is then multiplied by a⁴.
  std::optional<Matrix> result;
  while (true) {
    if (remaining & 1) {
      if (!result) {
        result = base;
      } else {
        MathResult<Matrix> product = CoreMatrixOps::multiply(*result, base);
        if (!product) return std::nullopt;
        result = std::move(product).value();
      }
    }
    remaining >>= 1;
    // Leaving here avoids one more squaring, whose result would go unused and whose failure would
    // lose a finished power.
    if (remaining == 0) break;
    MathResult<Matrix> square = CoreMatrixOps::multiply(base, base);
    if (!square) return std::nullopt;
    base = std::move(square).value();
  }
  return result;
}

}  // namespace quorvane::matrices
