#pragma once
// The LU decomposition of a square matrix whose elements are all numbers,
// by Doolittle elimination that leaves a column without a pivot as it
// stands. In exact rationals when every element is exact, exchanging rows
// only to move a zero pivot away as the symbolic path does; in doubles
// when one is a Float, taking the pivot of largest magnitude.
#include "core/math_error.hpp"
#include "core/matrix.hpp"
#include "matrices/decomposition/lu.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/numeric/numeric_matrix.hpp"

namespace quorvane::inline matrices {

// Precondition: square, `kind` Exact or Floats. A float entry counts as
// zero when it lies within the rounding of the terms that formed it (a
// running bound of their magnitudes), so the remainders of a singular
// matrix are never divided by. Fails beyond the bounds of exact work or of
// float work, for an element that is not a finite double, and when an
// entry of the factors overflows.
MathResult<LUDecomposition> number_lu_decomposition(const Matrix& a, EntryKind kind);

// The float elimination above on a square matrix of doubles, its factors
// as doubles: a column without a pivot leaves 0 on the diagonal of u (and
// its remainders as zeros), so A is singular exactly when u has a zero
// pivot. Fails as the float decomposition above.
MathResult<NumericLUDecomposition> float_lu_factors(const NumericMatrix& a);

}  // namespace quorvane::matrices
