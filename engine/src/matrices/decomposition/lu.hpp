#pragma once
// The symbolic LU decomposition: Doolittle elimination that exchanges rows
// only to move a zero pivot away.
#include <optional>

#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// P·A = L·U, up to entries that the numeric zero test takes for zero.
struct LUDecomposition {
  Matrix l;  // unit lower factor
  Matrix u;  // upper factor
  std::optional<Matrix> p;  // the row exchanges
  bool operator==(const LUDecomposition&) const = default;
};

// None for a matrix that is not square, and for the general path beyond
// kMaxSymbolicEliminationSize rows.
std::optional<LUDecomposition> lu_decomposition(const Matrix& a);

}  // namespace quorvane::matrices
