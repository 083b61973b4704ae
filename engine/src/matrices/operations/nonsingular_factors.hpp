#pragma once
// Whether a square matrix of doubles is singular, as far as the rounding of
// the elimination that factors it can tell, and its factors when it is
// not. A pivot counts as zero by the zero test of float elimination
// (is_rounding_zero): at most 8·(n + 1)·2^−52 times |a(i, j)| + Σ |l(i, t)·u(t, j)|,
// the magnitudes of the terms that formed it. So a matrix is called
// singular only when a pivot is within the rounding of its own
// computation, whatever the size of the determinant beside the rows.
#include <optional>

#include "core/math_error.hpp"
#include "matrices/numeric/numeric_matrix.hpp"

namespace quorvane::inline matrices {

// Partial pivoting in doubles, taking every pivot but 0, each pivot then
// tested against the terms that formed it (n² work beside the n³ of the
// elimination). A column whose pivot is rounding is without one when every
// entry below it is rounding too (n·k more): the matrix is singular. Where
// a smaller entry is not, the elimination that applies the zero test at
// every entry decides (float_lu_factors in number_lu.hpp), taking that
// entry as the pivot. None when singular; fails for an element that is
// infinite or NaN ("Element (i, j) is not a finite double", under
// `operation`), beyond the work bound, and when an entry of the factors
// leaves the doubles.
MathResult<std::optional<NumericLUDecomposition>> nonsingular_factors(const NumericMatrix& a, const char* operation);

}  // namespace quorvane::matrices
