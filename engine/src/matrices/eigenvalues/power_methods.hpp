#pragma once
// The power-iteration estimate, functions of a matrix through its
// eigen-decomposition (f(A) = V·f(Λ)·V⁻¹) and integer powers.
#include <cstdint>
#include <optional>

#include "core/math_error.hpp"

#include "matrices/eigenvalues/computation.hpp"

namespace quorvane::inline matrices {

// Power iteration is carried out symbolically on matrices up to this many
// rows; larger ones give the estimate undefined().
inline constexpr std::uint64_t kMaxPowerIterationSize = 10;

// Four rounds of power iteration from the vector of ones, then the Rayleigh
// quotient: one eigenvalue estimate and the normalised vector as one row.
EigenDecomposition power_iteration_eigenvalues(const Matrix& a);

// The value is zero or equal to the reference.
bool is_small_value(const Expression& value, const Expression& reference);

// f(A) for f = √, ln (no zero eigenvalue), exp; none without an
// eigenbasis or an inverse of it (spectral_function.hpp), and for a matrix
// of exact numbers whose Floats are not shown right to the precision of
// doubles; NumericOverflow for one with an entry beyond the doubles.
MathResult<std::optional<Matrix>> matrix_sqrt_eigen(const Matrix& a);
MathResult<std::optional<Matrix>> matrix_logarithm_eigen(const Matrix& a);
MathResult<std::optional<Matrix>> matrix_exponential_eigen(const Matrix& a);
// Aᵏ by binary exponentiation within the bounds of matrix_power.
std::optional<Matrix> matrix_power_eigen(const Matrix& a, std::int64_t k);
// The special forms element-wise (the zero form: I for k = 0, none for
// k < 0), every other form as matrix_power_eigen.
std::optional<Matrix> matrix_power_special(const Matrix& a, std::int64_t k);

}  // namespace quorvane::matrices
