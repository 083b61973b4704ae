#pragma once
// The Cholesky factor A = L·Lᵀ of the diagonal, scalar and symmetric forms,
// row by row through the simplifier.
#include <optional>

#include "matrices/unified/matrix.hpp"

namespace quorvane {

struct CholeskyDecomposition {
  Matrix l;  // lower triangular
  bool operator==(const CholeskyDecomposition&) const = default;
};

// None for the dense, triangular and permutation forms, for a zero form,
// when a pivot (a diagonal value under its square root) is a number ≤ 0,
// and beyond the size bounds of bounded_entry_kind. Pivots that are not
// numbers are taken as positive.
std::optional<CholeskyDecomposition> cholesky_decomposition(const Matrix& a);

// cholesky_decomposition gives a factor.
bool is_positive_definite_cholesky(const Matrix& a);

}  // namespace quorvane
