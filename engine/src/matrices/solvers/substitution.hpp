#pragma once
// Forward and backward substitution on symbolic triangular matrices: the
// steps of the symbolic inverse after its LU decomposition.
#include <vector>

#include "core/math_error.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// y with l·y = b, l read as lower triangular. Fails when l is not square,
// b has another length, a diagonal element is zero (DivisionByZero), or
// n² exceeds kMaxDenseMatrixElements.
MathResult<std::vector<Expression>> forward_substitution(const Matrix& l, const std::vector<Expression>& b);
// x with u·x = y, u read as upper triangular; fails as above.
MathResult<std::vector<Expression>> backward_substitution(const Matrix& u, const std::vector<Expression>& y);

}  // namespace quorvane::matrices
