#pragma once
// The LU decomposition of a square matrix whose elements are all numbers:
// the elimination of the symbolic path (Doolittle, rows exchanged only to
// move a zero pivot away, a column without a pivot left as it stands),
// run in exact rationals when every element is exact and in doubles when
// one is a Float.
#include "core/math_error.hpp"
#include "core/matrix.hpp"
#include "matrices/decomposition/lu.hpp"
#include "matrices/entry_kind.hpp"

namespace quorvane::inline matrices {

// Precondition: square, `kind` Exact or Floats. A float pivot counts as
// zero when it lies within the rounding of the terms that formed it (a
// running bound of their magnitudes), so the remainders of a singular
// matrix are never divided by. Fails beyond the bounds of exact work or of
// float work.
MathResult<LUDecomposition> number_lu_decomposition(const Matrix& a, EntryKind kind);

}  // namespace quorvane::matrices
