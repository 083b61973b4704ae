#pragma once
// Product and integer power of matrix expressions. Neither reports an
// error: a failure gives the function undefined() without arguments.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane {

// Each unit of a matrix power costs one matrix product whose symbolic
// entries grow with every step; exponents beyond this magnitude (and
// −2^63, whose negation does not exist) give undefined().
inline constexpr std::int64_t kMaxMatrixPowerExponent = 64;

// a·b when both are matrix expressions and the product exists.
Expression matrix_multiply(const Expression& a, const Expression& b);
// a^n for a matrix expression a and an Integer n: repeated products, the
// inverse for negative n, the identity for n = 0 on a square matrix.
Expression matrix_power(const Expression& a, const Expression& exponent);

}  // namespace quorvane
