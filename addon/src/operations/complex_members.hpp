#pragma once
// The Expression members that read a complex value's parts; the complex
// arithmetic itself is forwarded to the engine unchanged.
#include <utility>

#include "core/expression.hpp"

namespace quorvane_node::complex_members {

using quorvane::Expression;

// The real part of a Complex value; any other expression is its own.
Expression real(const Expression& self);
// The imaginary part of a Complex value; Integer 0 for any other.
Expression imag(const Expression& self);
// [modulus, argument].
std::pair<Expression, Expression> to_polar(const Expression& self);

}  // namespace quorvane_node::complex_members
