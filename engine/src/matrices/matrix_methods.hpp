#pragma once
// Inverse and transpose of expressions that stand for matrices: matrix
// nodes through the matrix operations, products of matrix factors in
// reverse order, sums term by term (transpose), anything else as the call
// "inverse"(e) or "transpose"(e).
#include "core/expression.hpp"

namespace quorvane::inline matrices {

Expression inverse(const Expression& e);
Expression transpose(const Expression& e);

}  // namespace quorvane::matrices
