#pragma once
// Product and integer power of matrix expressions. Neither reports an
// error: a failure gives the function undefined() without arguments.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// Each unit of a matrix power costs one matrix product. Exponents beyond
// this magnitude (−2^63 included, whose negation does not exist) give
// undefined().
inline constexpr std::int64_t kMaxMatrixPowerExponent = 64;
// The entries of a symbolic power grow about rows-fold with every product:
// a matrix with an element that is not a number is raised only while
// rows^|n| stays within this bound (a 2 × 2 matrix to 16, a 4 × 4 to 8).
inline constexpr std::uint64_t kMaxSymbolicMatrixPowerGrowth = std::uint64_t{1} << 16;

// a·b when both are matrix expressions and the product exists.
Expression matrix_multiply(const Expression& a, const Expression& b);
// a^n for a matrix expression a and an Integer n: binary exponentiation,
// the inverse for negative n, the identity for n = 0 on a square matrix.
Expression matrix_power(const Expression& a, const Expression& exponent);
// The same on a matrix; none where the expression form gives undefined()
// (outside the bounds, no inverse, not square).
std::optional<Matrix> integer_matrix_power(const Matrix& a, std::int64_t n);

}  // namespace quorvane::matrices
