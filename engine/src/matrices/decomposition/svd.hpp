#pragma once
// The singular-value decomposition A = U·Σ·Vᵀ, and the rank and condition
// number read from the singular values.
#include <cstdint>
#include <optional>

#include "core/math_error.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

struct SVDDecomposition {
  Matrix u;
  Matrix sigma;  // the singular values on its diagonal
  Matrix v_t;
  bool operator==(const SVDDecomposition&) const = default;
};

// The identity, zero, diagonal and scalar forms from their structure (a
// diagonal value d gives |d| in Σ and its sign in Vᵀ: sign(d) for an
// expression that is not a number). A matrix of numbers: the thin
// decomposition in floating point, singular values descending, every
// float of the factors kept however small. None for any other matrix, for
// an element that is not a finite double or a singular value beyond the
// doubles, and when the iteration fails or passes its bounds.
std::optional<SVDDecomposition> svd_decomposition(const Matrix& a);

// The number of independent rows: exact elimination for exact and symbolic
// elements, singular values above 1e-10·σmax for floats. Fails beyond the
// size bounds, for a float element that is not a finite double and when
// the float iteration fails.
MathResult<std::uint64_t> rank_via_svd(const Matrix& a);

// σmax/σmin (Infinity when the matrix is singular, 1 when it is empty); the
// unevaluated call condition_number(A) when the singular values cannot be
// found or ordered, and for a matrix of exact numbers shown nonsingular
// whose ratio lies beyond the doubles.
Expression condition_number_via_svd(const Matrix& a);

}  // namespace quorvane::matrices
