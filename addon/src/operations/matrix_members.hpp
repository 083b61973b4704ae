#pragma once
// The Expression members that do arithmetic on matrix values. An operand
// that is not a matrix, or a failed operation, gives the function node
// undefined() rather than an error.
#include "core/expression.hpp"

namespace quorvane_node::matrix_members {

using quorvane::Expression;

// self + other.
Expression matrix_add(const Expression& self, const Expression& other);
// self + (−1)·other.
Expression matrix_subtract(const Expression& self, const Expression& other);
// scalar·self, simplified into its special form.
Expression matrix_scalar_multiply(const Expression& self, const Expression& scalar);
// The determinant; undefined() when it fails.
Expression matrix_determinant(const Expression& self);
// The inverse (the empty matrix when there is none).
Expression matrix_inverse(const Expression& self);
Expression matrix_trace(const Expression& self);
Expression matrix_transpose(const Expression& self);
// self brought to its most special form; a copy when it is not a matrix.
Expression simplify_matrix(const Expression& self);

}  // namespace quorvane_node::matrix_members
