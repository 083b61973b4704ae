#pragma once
// When the value of a determinant left as a closed form (radicals, e,
// which the simplifier does not reduce to 0) counts as zero: at most a
// small multiple of the rounding of the largest terms, bounded by the
// product of the row lengths (Hadamard). Only for the symbolic inverse,
// whose few rows keep that bound close; matrices of numbers are decided
// by the rounding of their elimination (nonsingular_factors.hpp).
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

inline constexpr double kNegligibleDeterminantRatio = 1e-12;

// |value| ≤ kNegligibleDeterminantRatio · Π‖row‖ of the square matrix. An
// entry without a numeric value makes the bound 1. ±∞ and NaN never are.
bool is_negligible_determinant(double value, const Matrix& a);

}  // namespace quorvane::matrices
