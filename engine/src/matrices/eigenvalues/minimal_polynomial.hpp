#pragma once
// The minimal polynomial of a square matrix: the monic polynomial of least
// degree that the matrix satisfies, in the symbol "lambda".
#include "core/matrix.hpp"
#include "matrices/eigenvalues/characteristic.hpp"

namespace quorvane::inline matrices {

// Numbers (a Float read as the exact binary value it holds; the
// coefficients then come back as Floats): the least common multiple of the
// minimal polynomials of the unit vectors, found exactly from Krylov
// sequences. Symbolic elements: the special forms and the triangular forms
// whose diagonal elements are distinct (as expressions, so symbols count as
// independent values) give Π (λ − d) over their distinct diagonal values;
// any other symbolic matrix its characteristic polynomial when that is
// shown free of repeated factors over the field of its symbols, else the
// coefficients [undefined()]. An infinite or NaN Float element gives
// [undefined()]. A matrix that is not square gives its
// characteristic_polynomial, one without rows [1]; beyond the bounds of
// exact work, [undefined()].
CharacteristicPolynomial minimal_polynomial(const Matrix& a);

}  // namespace quorvane::matrices
