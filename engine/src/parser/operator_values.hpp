#pragma once
// The canonical values of the grammar's arithmetic operators. Each is
// exactly what the canonical constructor named beside it gives; the shapes
// that formulas use most (a whole number times a symbol, a call or a power;
// the negation of a number, a symbol or such a product; a symbol or a call
// divided by a whole number, a quotient of whole numbers; a symbol or a call
// to a whole power) are built directly as the canonical constructors would
// build them, all others go through those constructors.
#include "core/expression.hpp"

namespace quorvane {

// Expression::mul(a, b).
Expression product_value(Expression a, Expression b);
// Expression::neg(a).
Expression negated_value(Expression a);
// Expression::sub(a, b): the canonical sum of a and the negation of b.
Expression difference_value(Expression a, Expression b);
// Expression::div(a, b).
Expression quotient_value(Expression a, Expression b);
// Expression::pow(base, exponent).
Expression power_value(Expression base, Expression exponent);

}  // namespace quorvane
