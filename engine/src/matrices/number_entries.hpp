#pragma once
// What the exact and float work on number matrices shares: the elements
// read as exact rationals or as doubles, the values written back as
// numbers, and the bounds of both arithmetics.
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "core/math_error.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

using ExactRows = std::vector<std::vector<mpq_class>>;

// A computed float; a zero is the Integer 0, as a float sum that cancels
// is in the simplifier.
Expression float_entry(double value);

// A computed dense matrix in normal form (Matrix::optimize), unless that
// would take a nonzero float below the numeric zero test's 1e-10 for zero
// and drop it: then the dense matrix as it stands, so that a factor keeps
// every value it holds.
Matrix normal_form_keeping_values(Matrix m);

// The elements as doubles, row by row; the first element whose double is
// infinite or NaN is refused with the error "Element (i, j) is not a
// finite double", since no finite factors multiply back to it.
MathResult<std::vector<std::vector<double>>> finite_float_rows(const char* operation, const Matrix& a);

// Exact elimination and Gram–Schmidt carry fractions whose sizes grow with
// every step: the entries of step k are quotients of k × k minors (of the
// Gram matrix for Gram–Schmidt, whose entries are squares). `size` is the
// number of steps and `square_growth` is true for Gram–Schmidt. None when
// the work is within bounds (at most kMaxExactMatrixSize rows and columns,
// and size³ times the square of the estimated bits of an entry within
// 2^45); otherwise
// the error "Matrix too large for exact {operation}".
std::optional<MathError> exact_work_refusal(const char* operation, const Matrix& m, const ExactRows& rows,
                                            std::uint64_t size, bool square_growth);

// Doubles: a refusal beyond kMaxNumericMatrixWork multiply-adds.
std::optional<MathError> float_work_refusal(const char* operation, std::uint64_t rows, std::uint64_t cols,
                                            std::uint64_t steps);

// Rounding in a double computation of n steps: a value whose magnitude is
// at most this times the magnitude of the terms that formed it is zero to
// within the rounding of the computation.
double rounding_tolerance(std::uint64_t n);

// The zero test of float elimination: a double computed from terms whose
// magnitudes add up to `magnitude` (|a(i, j)| + Σ |l(i, t)·u(t, j)| for an
// LU entry) is zero when it is at most `tolerance` (a rounding_tolerance)
// times that sum. The sum is a long double, whose range holds n + 1
// magnitudes of doubles without overflowing.
inline bool is_rounding_zero(double value, long double magnitude, double tolerance) {
  return std::fabs(value) <= tolerance * magnitude;
}

}  // namespace quorvane::matrices
