#pragma once
// f(A) = V·f(Λ)·V⁻¹ for a matrix with an eigenbasis V: exactly for exact
// and symbolic eigenvalues, in complex floating point for the diagonal
// forms of floats and symbolic matrices whose eigenvalues are only known
// as floats; matrices of numbers through the interpolating polynomial of
// interpolated_function where the exact form does not serve.
#include <complex>
#include <functional>
#include <optional>

#include "core/expression.hpp"
#include "core/math_error.hpp"
#include "core/matrix.hpp"
#include "matrices/eigenvalues/interpolated_function.hpp"

namespace quorvane::inline matrices {

// The scalar function on both kinds of eigenvalue; an absent value (the
// logarithm of zero) refuses the matrix function.
struct ScalarFunction {
  std::function<std::optional<Expression>(const Expression&)> exact;
  std::function<std::optional<std::complex<double>>(std::complex<double>)> numeric;
  MatrixFunctionKind precise;
};

// None without an eigenbasis, when f refuses an eigenvalue, or when the
// eigenvector matrix cannot be inverted. The special forms give the
// diagonal form of f(λ). A matrix of exact numbers keeps the exact form
// of V·f(Λ)·V⁻¹ when its eigenvalues are exact and no element of it holds
// a Float; otherwise, and for a matrix of Floats at the exact values of
// its doubles, the Floats are those of interpolated_function, right to
// the precision of doubles or refused (none, or NumericOverflow for an
// entry beyond the doubles).
MathResult<std::optional<Matrix>> spectral_function(const Matrix& a, const ScalarFunction& f);

}  // namespace quorvane::matrices
