#pragma once
// When a determinant computed in floating point (or from a closed form
// evaluated in it) is zero as far as that arithmetic can tell: at most a
// small multiple of the rounding of the largest terms, bounded by the
// product of the row lengths (Hadamard).
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

inline constexpr double kNegligibleDeterminantRatio = 1e-12;

// |value| ≤ kNegligibleDeterminantRatio · Π‖row‖ of the square matrix. An
// entry without a numeric value makes the bound 1. ±∞ and NaN never are.
bool is_negligible_determinant(double value, const Matrix& a);

}  // namespace quorvane::matrices
