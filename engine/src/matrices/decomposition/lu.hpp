#pragma once
// The LU decomposition: Doolittle elimination through the simplifier for
// symbolic elements, exchanging rows only to move a zero pivot away, and in
// number arithmetic for numbers (number_lu.hpp, which pivots floats by
// magnitude).
#include <optional>

#include "core/math_error.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// P·A = L·U, up to entries that the numeric zero test takes for zero.
struct LUDecomposition {
  Matrix l;  // unit lower factor
  Matrix u;  // upper factor
  std::optional<Matrix> p;  // the row exchanges
  bool operator==(const LUDecomposition&) const = default;
};

// None for a matrix that is not square, and for symbolic elements beyond
// kMaxSymbolicEliminationSize rows (or the bound on dense copies). Fails
// for numbers beyond the bounds of their arithmetic, and for floats that
// are not finite or whose factors overflow.
MathResult<std::optional<LUDecomposition>> lu_decomposition(const Matrix& a);

// The elimination through the simplifier, whatever the elements; none for
// a matrix that is not square and beyond kMaxSymbolicEliminationSize rows.
std::optional<LUDecomposition> symbolic_lu_decomposition(const Matrix& a);

}  // namespace quorvane::matrices
