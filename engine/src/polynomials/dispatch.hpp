#pragma once
// Division and gcd of two expressions in a variable, on dense integer or
// small-rational polynomials as the coefficients allow.
#include <utility>

#include "core/expression.hpp"

namespace quorvane::inline polynomials::dispatch {

using ExpressionPair = std::pair<Expression, Expression>;

// (quotient, remainder): a zero divisor gives (Undefined, Undefined), a zero
// dividend (0, 0), equal operands (1, 0); integer coefficients divide as
// dense 64-bit polynomials (stopping at the first step the divisor's
// leading coefficient does not divide), rational ones as small-rational
// polynomials; where that path does not convert or overflows, whole
// coefficients of any size divide as integers; anything else gives
// (0, dividend). Never fails.
ExpressionPair polynomial_div(const Expression& a, const Expression& b, const Symbol& x);

// The primitive gcd over the integers (positive leading coefficient) when
// both have integer coefficients; over the small rationals, divided by its
// content, when either has rational ones; where that path does not convert
// or fails, over whole coefficients of any size; otherwise b zero gives a,
// a zero gives b, and anything else 1. Never fails.
Expression polynomial_gcd(const Expression& a, const Expression& b, const Symbol& x);

}  // namespace quorvane::polynomials::dispatch
