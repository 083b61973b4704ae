'use strict';
// Comments of the NumericMatrix class (see index.js for the form).
const dims = (operation) => `@throws GenericFailure when the dimensions do not fit: "DomainError { operation:
"${operation}", … }" with the reason naming both`;

module.exports = {
  NumericMatrix: `A dense matrix of doubles in row-major order, at least 1 × 1: the fast numeric companion of
the exact \`Matrix\`. Only \`set\` changes a matrix in place; every other member returns a new one. Sizes and
indices are read as whole numbers, a negative one as the huge unsigned count it stands for (so it always
fails a bounds check).`,

  'NumericMatrix.fromFlat': `The rows × cols matrix of these values, taken row by row: element (i, j) is
data[i · cols + j].
@param rows the number of rows, at least 1
@param cols the number of columns, at least 1
@param data rows × cols numbers, row-major
@returns the matrix
@throws GenericFailure for a zero size ("DomainError { … reason: "Matrix dimensions must be positive" }") or a
data length other than rows × cols ("Data length 5 does not match dimensions 2x3")`,
  'NumericMatrix.identity': `The n × n identity matrix of doubles: 1.0 on the diagonal, 0.0 elsewhere.
@param n the size, 1 to 8192
@returns the identity
@throws GenericFailure for n = 0 ("Matrix dimension must be positive") or more than 2^26 elements ("Matrix
dimensions 10000x10000 exceed the limit of 67108864 elements"), each a "DomainError { … }"`,
  'NumericMatrix.zeros': `The rows × cols matrix of 0.0.
@param rows the number of rows, at least 1
@param cols the number of columns, at least 1
@returns the zero matrix
@throws GenericFailure for a zero size ("Matrix dimensions must be positive") or more than 2^26 elements, each
a "DomainError { … }"`,
  'NumericMatrix.tryFromMatrix': `The exact matrix as doubles, each element rounded to the nearest double; null
when an element is not a number (a symbol, a call) or a dimension is 0.
@param matrix the exact matrix
@returns the matrix of doubles, or null`,
  'NumericMatrix.tryFromExpression': `The matrix expression as doubles; null when the expression is not a
matrix, is empty, or holds an element that is not a number.
@param expression a matrix expression, such as \`Expression.identityMatrix(2)\`
@returns the matrix of doubles, or null`,
  'NumericMatrix.canConvert': `Whether \`tryFromExpression\` would give a matrix: the expression is a nonempty
matrix whose elements are all numbers. A plain number is no matrix.
@param expression the expression tested
@returns true when the conversion succeeds`,
  'NumericMatrix.canConvertMatrix': `Whether \`tryFromMatrix\` would give a matrix: both dimensions are at least
1 and every element is a number.
@param matrix the exact matrix tested
@returns true when the conversion succeeds`,

  'NumericMatrix#get': `The element at (row, col), counted from 0.
@param row the row, from 0
@param col the column, from 0
@returns the element
@throws GenericFailure for a position outside the matrix: "DomainError { operation: "NumericMatrix::get", …
reason: "Index (2, 0) out of bounds for 2x2 matrix" }"`,
  'NumericMatrix#set': `Stores value at (row, col) of this matrix, in place: the one member that changes its
receiver.
@param row the row, from 0
@param col the column, from 0
@param value the new element
@throws GenericFailure for a position outside the matrix: "DomainError { operation: "NumericMatrix::set", …
}"`,
  'NumericMatrix#dimensions': `The number of rows and of columns.
@returns [rows, cols]`,
  'NumericMatrix#isSquare': `Whether the matrix has as many rows as columns.
@returns true for an n × n matrix`,
  'NumericMatrix#isSymmetric': `Whether the matrix is square and each element differs from its mirror image
across the diagonal by at most 1e-10.
@returns true for a symmetric matrix, within 1e-10`,
  'NumericMatrix#equals': `Whether the two matrices have the same dimensions and exactly equal elements (NaN
equals nothing, not even itself).
@param other the matrix compared with
@returns true for equal matrices`,
  'NumericMatrix#cloneValue': `A new NumericMatrix object holding a copy of the elements, which \`set\` on
either leaves apart.
@returns the copy`,
  'NumericMatrix#add': `The element-wise sum.
@param other a matrix of the same dimensions
@returns this + other
${dims('NumericMatrix::add')}`,
  'NumericMatrix#sub': `The element-wise difference.
@param other a matrix of the same dimensions
@returns this − other
${dims('NumericMatrix::sub')}`,
  'NumericMatrix#negate': `Every element with its sign changed.
@returns −this`,
  'NumericMatrix#scalarMul': `Every element multiplied by the scalar.
@param scalar the factor
@returns scalar · this`,
  'NumericMatrix#transpose': `The transpose: element (i, j) of the result is element (j, i) of this matrix.
@returns the cols × rows transpose`,
  'NumericMatrix#multiply': `The matrix product this · other in doubles.
@param other a matrix with as many rows as this one has columns
@returns the product
${dims('NumericMatrix::multiply')}; "Matrix too large" beyond 2^30 multiply-adds`,
  'NumericMatrix#determinant': `The determinant in doubles: a·d − b·c for 2 × 2 (in long double when a product
leaves the doubles), an LU decomposition with partial pivoting from 3 × 3; a singular matrix gives 0, a NaN
element NaN.
@returns the determinant
@throws GenericFailure for a matrix that is not square ("Determinant requires square matrix") or beyond 2^30
multiply-adds ("Matrix too large"), each a "DomainError { … }"`,
  'NumericMatrix#inverse': `The inverse in doubles by LU decomposition with partial pivoting.
@returns the inverse
@throws GenericFailure for a matrix that is not square ("Matrix inverse requires square matrix"), a singular
or nearly singular one ("DomainError { operation: "LU decomposition", … reason: "Matrix is singular or nearly
singular …" }"), an element that is not finite ("Element (0, 0) is not a finite double") or more than 2^30
multiply-adds ("Matrix too large")`,
  'NumericMatrix#toMatrix': `The exact \`Matrix\` of these doubles, each element a Float (0.0 elements
included), in the special form that describes it.
@returns the exact matrix of Floats`,
  'NumericMatrix#toExpression': `The matrix as a matrix expression of Floats, as \`Expression.matrix\` would
hold it.
@returns the matrix expression`,
};
