#pragma once
// The QR decomposition of a matrix whose elements are all numbers: the
// modified Gram–Schmidt of the symbolic path, run in exact rationals when
// every element is exact and in doubles when one is a Float.
//
// Exact: the remainders of the columns stay rational, so they and their
// squared norms are computed in rationals and only the factors are written
// as the simplifier writes them: R(j, j) the exact square root of the
// squared norm, q_j and the coefficients rationals times its reciprocal.
//
// Floats: each column is taken twice through the earlier ones (the second
// pass adds rounding-sized amounts to R), and a column whose remainder has
// a norm of at most rounding_tolerance(rows · columns) times its own norm
// counts as reduced to zero (dependent on the columns before it): below
// that the remainder is rounding, not direction. A column beyond the
// number of rows always reduces to zero. The factors keep every float
// they hold, however small (normal_form_keeping_values).
#include <optional>

#include "core/math_error.hpp"
#include "core/matrix.hpp"
#include "matrices/decomposition/qr.hpp"
#include "matrices/entry_kind.hpp"

namespace quorvane::inline matrices {

// A = Q·R with R upper triangular; none when a column reduces to zero.
// Precondition: `kind` Exact or Floats. Fails beyond the bounds of exact
// work or of float work, for an element that is not a finite double, and
// when an entry of R leaves the range of doubles.
MathResult<std::optional<QRDecomposition>> number_qr_decomposition(const Matrix& a, EntryKind kind);

}  // namespace quorvane::matrices
