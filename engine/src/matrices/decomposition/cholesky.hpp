#pragma once
// The Cholesky factor A = L·Lᵀ of the diagonal, scalar and symmetric forms,
// row by row through the simplifier.
#include <optional>

#include "core/matrix.hpp"

namespace quorvane::inline matrices {

struct CholeskyDecomposition {
  Matrix l;  // lower triangular
  bool operator==(const CholeskyDecomposition&) const = default;
};

// None for the dense, triangular and permutation forms, for a zero form,
// when a pivot (a diagonal value under its square root) is a number ≤ 0 or
// a closed form whose value is not clearly positive, and beyond the size
// bounds of bounded_entry_kind, and for float elements when one is not a
// finite double. Matrices of exact numbers are decided in rational
// arithmetic; a float factor keeps every float it holds, however small. A pivot that holds a symbol gives a factor that is
// a formula in it, valid where that pivot is positive.
std::optional<CholeskyDecomposition> cholesky_decomposition(const Matrix& a);

// cholesky_decomposition gives a factor and every pivot was shown positive.
bool is_positive_definite_cholesky(const Matrix& a);

}  // namespace quorvane::matrices
