#pragma once
// The matrix methods written as method calls: "det" and "determinant",
// "trace", "inverse" and "transpose".
#include "core/expression.hpp"

namespace quorvane::inline core {

// The value of a method call on a matrix, or on an object that evaluates to
// one; a failed determinant gives undefined(). Every other expression, and
// a call of any other method, comes back unchanged. Never fails.
Expression evaluate_method_call(const Expression& e);

}  // namespace quorvane::core
