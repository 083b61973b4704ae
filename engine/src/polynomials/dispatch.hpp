#pragma once
// Division and gcd of two expressions in a variable, on dense integer or
// small-rational polynomials as the coefficients allow.
#include <utility>

#include "core/expression.hpp"
#include "core/math_error.hpp"

namespace quorvane::inline polynomials::dispatch {

using ExpressionPair = std::pair<Expression, Expression>;

// (quotient, remainder): a zero divisor gives (Undefined, Undefined), a zero
// dividend (0, 0), equal operands (1, 0); integer coefficients divide as
// dense 64-bit polynomials (stopping at the first step the divisor's
// leading coefficient does not divide), rational ones as small-rational
// polynomials; where that path does not convert or overflows, whole
// coefficients of any size divide as integers. Operands that no path reads
// give (0, dividend); polynomials whose division every path refused (the
// work past its bound, rationals past 64 bits) give that NumericOverflow.
MathResult<ExpressionPair> polynomial_div(const Expression& a, const Expression& b, const Symbol& x);

// The primitive gcd over the integers (positive leading coefficient) when
// both have integer coefficients; over the small rationals, divided by its
// content, when either has rational ones; where that path does not convert
// or fails, over whole coefficients of any size, and for rationals of any
// size the primitive integer gcd of their primitive parts. Operands that no
// path reads: b zero gives a, a zero gives b, polynomials in x alone the
// core gcd of their multiplied-out forms, and anything else 1;
// polynomials whose gcd every path refused give that NumericOverflow.
MathResult<Expression> polynomial_gcd(const Expression& a, const Expression& b, const Symbol& x);

}  // namespace quorvane::polynomials::dispatch
