'use strict';
// Comments of the Matrix class (see index.js for the form).
const same = (other) => `The same native function as \`${other}\`, under a second name.`;

module.exports = {
  Matrix: `An exact matrix whose elements are expressions, held in the most special of its nine forms
that describes it: dense, identity, zero, diagonal, scalar, upper or lower triangular, symmetric or
permutation. Every operation leaves the matrix as it is and returns a new one. A general matrix is
written down with \`Matrix.fromRows\`: \`Matrix.fromRows([[1, 2], [3, 4]]).determinant()\` is −2.`,

  'Matrix.fromRows': `The matrix of these rows, in the special form that describes it where there is one (all
zeros give the zero form, a diagonal the diagonal, identity or scalar form), else dense. An element is an
\`Expression\`, a number or a text read as \`parse\` reads it; a whole number is an exact integer (beyond
2^63 a big integer) and any other number, NaN and the infinities included, a Float: write
\`'1/3'\` or \`Expression.rational(1, 3)\` for an exact fraction.
@param rows the rows, top to bottom, all of the same nonzero length; at most 2^24 elements in all
@returns the matrix with rows.length rows
@throws InvalidArg for no rows, an empty or ragged row ("row 2 has 3 elements where row 0 has 2"), more
than 2^24 elements, an element of another kind, or a text that does not parse ("Parse error: …"), each
naming the row and column`,
  'Matrix.diagonal': `The diagonal matrix with these elements on its diagonal, n × n for n elements; an empty
list gives the 0 × 0 matrix.
@param elements the diagonal, top left first
@returns the diagonal matrix`,
  'Matrix.identity': `The n × n identity matrix: ones on the diagonal and zeros elsewhere, in the identity
form.
@param n the size, 0 to 2^24
@returns the identity form of size n
@throws InvalidArg for a size that is negative, not whole, or above 2^24`,
  'Matrix.zero': `The rows × cols matrix of zeros.
@param rows the number of rows, 0 to 2^24
@param cols the number of columns, 0 to 2^24
@returns the zero form
@throws InvalidArg for a size that is negative, not whole, or above 2^24`,
  'Matrix.scalar': `The size × size matrix with value on its diagonal and 0 elsewhere.
@param size the number of rows and columns, 0 to 2^24
@param value the diagonal element
@returns the scalar form
@throws InvalidArg for a size that is negative, not whole, or above 2^24`,
  'Matrix.lowerTriangular': `The size × size lower triangular matrix whose elements on and below the diagonal
are given row by row (row i holds i + 1 of them); missing elements read as 0, extra ones are ignored.
@param size the number of rows and columns, 0 to 2^24
@param elements the elements on and below the diagonal, row by row
@returns the lower triangular form
@throws InvalidArg for a size that is negative, not whole, or above 2^24`,
  'Matrix.upperTriangular': `The size × size upper triangular matrix whose elements on and above the diagonal
are given row by row (row i holds size − i of them); missing elements read as 0, extra ones are ignored.
@param size the number of rows and columns, 0 to 2^24
@param elements the elements on and above the diagonal, row by row
@returns the upper triangular form
@throws InvalidArg for a size that is negative, not whole, or above 2^24`,
  'Matrix.symmetric': `The size × size symmetric matrix whose upper triangle (the diagonal included) is
given row by row; element (j, i) mirrors (i, j). Missing elements read as 0.
@param size the number of rows and columns, 0 to 2^24
@param elements the upper triangle, row by row
@returns the symmetric form
@throws InvalidArg for a size that is negative, not whole, or above 2^24`,
  'Matrix.permutation': `The n × n permutation matrix for n indices: row i holds 1 in column
permutation[i] and 0 elsewhere. An index out of range (a negative one included) leaves its row zero.
@param permutation the column of the 1 in each row, counted from 0
@returns the permutation form`,

  'Matrix#dimensions': `The number of rows and of columns.
@returns [rows, cols]`,
  'Matrix#getElement': `The element at (row, col), counted from 0; any position outside the matrix, a negative
one included, gives the integer 0 rather than an error.
@param row the row, from 0
@param col the column, from 0
@returns the element, or 0 outside the matrix`,
  'Matrix#isSquare': `Whether the matrix has as many rows as columns.
@returns true for an n × n matrix`,
  'Matrix#isZero': `Whether the matrix is held in the zero form, as the factories and \`optimize\` leave a
matrix of zeros; this tests the form, not the elements.
@returns true for the zero form`,
  'Matrix#isDiagonal': `Whether the matrix is held in one of the diagonal forms: diagonal, identity, scalar or
zero (a zero form of any dimensions). This tests the form: a dense matrix that happens to be diagonal gives
false, while \`fromRows\` and \`optimize\` put such a matrix into the diagonal form.
@returns true for the diagonal, identity, scalar and zero forms`,
  'Matrix#isIdentity': `Whether the matrix is held in the identity form, or in the scalar form with the integer
1 on its diagonal; this tests the form, not the elements.
@returns true for those forms`,
  'Matrix#isSymmetric': `Whether the matrix is held in the symmetric form or one of the diagonal forms. This
tests the form: a dense matrix equal to its transpose, such as \`Matrix.fromRows([[1, 2], [2, 1]])\`, gives
false; \`Matrix.symmetric\` makes the symmetric form.
@returns true for the symmetric, diagonal, identity, scalar and zero forms`,
  'Matrix#isSmallValue': `Whether value is zero (a Float below 1e-10 in size counts as zero) or equal to
reference, as the eigenvalue routines test a value; the matrix itself takes no part.
@param value the value tested
@param reference the value it may equal
@returns true when value is zero or equals reference`,
  'Matrix#optimize': `The same matrix in the most special form that describes it (a dense matrix of zeros
becomes the zero form, a diagonal one the diagonal, identity or scalar form).
@returns the matrix in its most special form`,
  'Matrix#equals': `Whether the two matrices are held in the same form with equal elements, compared as
expressions.
@param other the matrix compared with
@returns true for the same form and elements`,
  'Matrix#cloneValue': `A new Matrix object holding an equal matrix: the same form and elements, apart from
this object.
@returns a new Matrix equal to this one`,
  'Matrix#asNumeric': `The matrix as a NumericMatrix of doubles when every element is a number; null when an
element is symbolic or a dimension is 0.
@returns the matrix of doubles, or null`,

  'Matrix#add': `The sum of the two matrices, element by element.
@param other the matrix added, of the same dimensions
@returns the sum, in its most special form
@throws GenericFailure when the dimensions differ: "DomainError { operation: "matrix_addition", … }"`,
  'Matrix#multiply': `The matrix product this · other.
@param other the right factor, with as many rows as this matrix has columns
@returns the product
@throws GenericFailure when the inner dimensions differ: "DomainError { operation: "matrix_multiplication",
… }"`,
  'Matrix#scalarMultiply': `Every element multiplied by the scalar.
@param scalar the factor
@returns the scaled matrix`,
  'Matrix#transpose': `The transpose: element (i, j) of the result is element (j, i) of this matrix.
@returns the transposed matrix`,
  'Matrix#trace': `${same('traceAll')} The sum of the diagonal elements; for a matrix that is not square, the
sum over the main diagonal as far as it goes (1 + 5 for [[1, 2, 3], [4, 5, 6]]).
@returns the trace`,
  'Matrix#traceAll': `${same('trace')} The sum of the diagonal elements.
@returns the trace`,
  'Matrix#determinant': `The determinant. Exact for integer and rational elements (a singular matrix gives 0),
a Float when an element is a Float, symbolic elimination for symbolic elements up to 10 rows.
@returns the determinant
@throws GenericFailure for a matrix that is not square, a symbolic matrix
beyond 10 rows or whose expanded determinant grows too large ("Determinant has too many terms"), or a Float
element that is not finite, each as a "DomainError { … }" with the reason`,
  'Matrix#determinantViaEigenvalues': `The product of the eigenvalues (as \`eigenvalues\` finds them); the
unevaluated call \`undefined()\` when they cannot all be found or the matrix is not square.
@returns the determinant, or undefined()`,
  'Matrix#inverse': `The inverse matrix. A singular matrix, one that is not square, a symbolic matrix beyond
6 rows or a Float matrix with a non-finite element gives the empty 0 × 0 matrix instead of an error: test
\`dimensions()\` of the result.
@returns the inverse, or the empty 0 × 0 matrix when there is none`,
  'Matrix#rank': `${same('rankViaSvd')} The rank: exact for number matrices up to 40 rows, through
singular values for Floats, through elimination for symbolic matrices up to 10 rows.
@returns the number of independent rows
@throws GenericFailure for a matrix beyond the bounds ("Matrix too large for exact rank") or singular
values that do not converge`,
  'Matrix#rankViaSvd': `${same('rank')} The rank of the matrix.
@returns the number of independent rows
@throws GenericFailure for a matrix beyond the bounds of \`rank\``,
  'Matrix#conditionNumber': `${same('conditionNumberViaSvd')} The 2-norm condition number, the largest
singular value over the smallest, as a Float; ∞ for a singular matrix, and the call
\`condition_number(M)\` when the singular values cannot be found (symbolic elements, too large).
@returns the condition number, or the unevaluated call`,
  'Matrix#conditionNumberViaSvd': `${same('conditionNumber')} The 2-norm condition number.
@returns the condition number, or the unevaluated call \`condition_number(M)\``,

  'Matrix#eigenvalues': `${same('eigenvaluesAll')} The eigenvalues with their multiplicities, exact where
the characteristic polynomial gives them in closed form. The list may be empty: for a matrix that is not
square, when the roots of the characteristic polynomial cannot be proven (exact matrices from 3 × 3), when
Float iterations do not converge, or beyond the size bounds; a triangular or diagonal form gives its diagonal.
@returns the eigenvalues, possibly an empty array
@throws GenericFailure for a Float element that is not finite ("Element (i, j) is not a finite double")`,
  'Matrix#eigenvaluesAll': `${same('eigenvalues')} The eigenvalues; the list may be empty.
@returns the eigenvalues, possibly an empty array
@throws GenericFailure for a Float element that is not finite`,
  'Matrix#eigenDecomposition': `${same('eigenDecompositionAll')} The eigenvalues with a basis of
eigenvectors; null when the matrix is not square, not diagonalizable, or its eigenvalues cannot be found.
@returns the decomposition, or null`,
  'Matrix#eigenDecompositionAll': `${same('eigenDecomposition')} The eigen decomposition.
@returns the decomposition, or null`,
  'Matrix#complexEigenDecomposition': `${same('complexEigenDecompositionAll')} Always null: no complex eigen
decomposition is computed for any matrix. \`eigenvalues\` gives the eigenvalues, complex ones included.
@returns null`,
  'Matrix#complexEigenDecompositionAll': `${same('complexEigenDecomposition')} Always null, as that member.
@returns null`,
  'Matrix#powerIterationEigenvalues': `The dominant eigenvalue estimated by power iteration, in an
EigenDecomposition record; the estimate is \`undefined()\` beyond 10 rows or when the iteration fails.
@returns the record holding the estimate`,
  'Matrix#characteristicPolynomial': `The characteristic polynomial det(λI − A) as its coefficients; for a
matrix beyond the bounds (10 rows symbolic, 40 exact) the coefficients are [\`undefined()\`].
@returns the polynomial`,
  'Matrix#minimalPolynomial': `The monic polynomial of least degree that the matrix satisfies; the
coefficients are [\`undefined()\`] where it cannot be proven (see the README's Limits).
@returns the polynomial`,
  'Matrix#isDiagonalizable': `${same('isDiagonalizableAll')} Whether a basis of eigenvectors was found;
false also when the eigenvalues cannot be found.
@returns true when the eigen decomposition succeeds`,
  'Matrix#isDiagonalizableAll': `${same('isDiagonalizable')} Whether a basis of eigenvectors was found.
@returns true when the eigen decomposition succeeds`,
  'Matrix#isNilpotent': `${same('isNilpotentAll')} Whether some power of the matrix is zero, decided from
its eigenvalues being all zero; false when they cannot be found.
@returns true for a nilpotent matrix`,
  'Matrix#isNilpotentAll': `${same('isNilpotent')} Whether some power of the matrix is zero.
@returns true for a nilpotent matrix`,
  'Matrix#isPositiveDefinite': `${same('isPositiveDefiniteCholesky')} Whether the matrix is symmetric
positive definite, decided by a Cholesky decomposition; false when that decomposition is null.
@returns true for a positive definite matrix`,
  'Matrix#isPositiveDefiniteCholesky': `${same('isPositiveDefinite')} Whether the Cholesky decomposition
exists.
@returns true for a positive definite matrix`,

  'Matrix#luDecomposition': `${same('luDecompositionAll')} The LU decomposition with partial pivoting
(P·A = L·U): exact for integer and rational elements, in doubles when an element is a Float; null for a
symbolic matrix beyond 10 rows or a matrix that is not square.
@returns the decomposition, or null
@throws GenericFailure for an exact matrix beyond 40 rows or too large entries ("Matrix too large for exact
LU decomposition"), or Float work beyond its bound ("Matrix too large")`,
  'Matrix#luDecompositionAll': `${same('luDecomposition')} The LU decomposition.
@returns the decomposition, or null
@throws GenericFailure for a matrix beyond the bounds of \`luDecomposition\``,
  'Matrix#qrDecomposition': `${same('qrDecompositionAll')} The QR decomposition (A = Q·R, Q with orthonormal
columns) by Gram–Schmidt; null when the columns are dependent or a symbolic matrix has more than 4 columns.
@returns the decomposition, or null
@throws GenericFailure for an exact matrix beyond its bounds ("Matrix too large for exact QR
decomposition"), or Float work beyond its bound ("Matrix too large")`,
  'Matrix#qrDecompositionAll': `${same('qrDecomposition')} The QR decomposition.
@returns the decomposition, or null
@throws GenericFailure for a matrix beyond the bounds of \`qrDecomposition\``,
  'Matrix#choleskyDecomposition': `${same('choleskyDecompositionAll')} The Cholesky factor L with A = L·Lᵀ;
null when the matrix is not symmetric positive definite or lies beyond the bounds.
@returns the decomposition, or null`,
  'Matrix#choleskyDecompositionAll': `${same('choleskyDecomposition')} The Cholesky decomposition.
@returns the decomposition, or null`,
  'Matrix#svdDecomposition': `${same('svdDecompositionAll')} The singular value decomposition A = U·Σ·Vᵀ in
doubles (one-sided Jacobi); null for symbolic elements, beyond 2^30 multiply-adds or 60 sweeps.
@returns the decomposition, or null`,
  'Matrix#svdDecompositionAll': `${same('svdDecomposition')} The singular value decomposition.
@returns the decomposition, or null`,

  'Matrix#matrixExponential': `${same('matrixExponentialEigen')} The exponential e^A through the eigen
decomposition, exact where the eigenvalues are; for Floats (or an exact form holding one) worked in MPFR at
128 to 16,384 bits. Null when the matrix is not square or not diagonalizable, its eigenvalues cannot be
found, or the work passes its bound.
@returns e^A, or null
@throws GenericFailure for an entry of the result beyond the normal doubles: "NumericOverflow" "matrix function"`,
  'Matrix#matrixExponentialEigen': `${same('matrixExponential')} The matrix exponential.
@returns e^A, or null
@throws GenericFailure for an entry of the result beyond the normal doubles: "NumericOverflow" "matrix function"`,
  'Matrix#matrixLogarithm': `${same('matrixLogarithmEigen')} The principal logarithm of the matrix through the
eigen decomposition (complex where an eigenvalue is negative); null when an eigenvalue is zero, the matrix is
not diagonalizable or its eigenvalues cannot be found.
@returns log A, or null
@throws GenericFailure for an entry of the result beyond the normal doubles: "NumericOverflow" "matrix function"`,
  'Matrix#matrixLogarithmEigen': `${same('matrixLogarithm')} The matrix logarithm.
@returns log A, or null
@throws GenericFailure for an entry of the result beyond the normal doubles: "NumericOverflow" "matrix function"`,
  'Matrix#matrixSqrt': `${same('matrixSqrtEigen')} The principal square root of the matrix through the eigen
decomposition (complex where an eigenvalue is negative); null when the matrix is not diagonalizable or its
eigenvalues cannot be found.
@returns √A, or null
@throws GenericFailure for an entry of the result beyond the normal doubles: "NumericOverflow" "matrix function"`,
  'Matrix#matrixSqrtEigen': `${same('matrixSqrt')} The matrix square root.
@returns √A, or null
@throws GenericFailure for an entry of the result beyond the normal doubles: "NumericOverflow" "matrix function"`,
  'Matrix#matrixPowerEigen': `${same('matrixPowerEigenWithN')} The power A^n through the eigen decomposition;
null when the matrix is not diagonalizable or beyond the bounds of \`matrixPower\` (a magnitude of n above
64).
@param n the whole exponent; a negative one inverts
@returns A^n, or null`,
  'Matrix#matrixPowerEigenWithN': `${same('matrixPowerEigen')} The power A^n through the eigen
decomposition.
@param n the whole exponent
@returns A^n, or null`,
  'Matrix#matrixPowerSpecial': `The power A^n worked element-wise in the matrix's special form where it has
one (identity, zero, diagonal, scalar), as \`matrixPowerEigen\` otherwise; null beyond the bounds of
\`matrixPower\`, for a negative n of the zero form or of a singular matrix.
@param n the whole exponent
@returns A^n, or null`,
};
