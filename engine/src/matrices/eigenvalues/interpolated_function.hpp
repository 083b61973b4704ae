#pragma once
// f(A) for a matrix of exact numbers with an eigenbasis, to the precision
// of doubles whatever the conditioning of its eigenvectors: f(A) is then
// the polynomial in A that takes the values of f at the distinct
// eigenvalues (the roots of the squarefree part of the characteristic
// polynomial). The roots are refined by Newton's method from their proven
// double values, the Newton form of the interpolating polynomial is
// evaluated at A in MPFR arithmetic, and the precision doubles (from 128
// bits) until two precisions agree on every entry to within 2^-56 of the
// largest; that agreement is the accuracy estimate of the result.
#include <cstdint>
#include <optional>

#include "core/math_error.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

enum class MatrixFunctionKind : std::uint8_t { Exponential, SquareRoot, Logarithm };

// Work of one precision, 2·m·n³ products of m roots for n rows, times the
// precision in words of 64 bits: beyond it no higher precision is tried.
inline constexpr std::uint64_t kMaxInterpolationWork = std::uint64_t{1} << 26;

// The square matrix `a` of exact numbers (precondition). Entries of
// Floats (complex Floats where f(A) is not real; an entry within 2^-56 of
// the largest of zero is 0). None when A is not shown to have an
// eigenbasis (the squarefree part of its characteristic polynomial does
// not annihilate it, checked exactly where that polynomial has a repeated
// root), a root is not found, f is not defined at an eigenvalue (the
// logarithm of 0) or the precisions do not agree within the work bound;
// the error NumericOverflow "matrix function" when an entry leaves the
// range of normal doubles.
MathResult<std::optional<Matrix>> interpolated_function(const Matrix& a, MatrixFunctionKind f);

}  // namespace quorvane::matrices
