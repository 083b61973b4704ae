#pragma once
// Division of two expressions in a variable with errors reported: the
// integer fast path, else a single symbolic step.
#include <cstdint>
#include <utility>

#include "core/expression.hpp"
#include "core/math_error.hpp"

namespace quorvane::inline polynomials::polynomial_division {

using ExpressionPair = std::pair<Expression, Expression>;

// (quotient, remainder). A zero divisor is DivisionByZero; a zero dividend
// (0, 0); equal operands (1, 0); a numeric divisor (a·b^-1, 0); integer
// polynomials in x alone divide as dense polynomials (whole coefficients of
// any size); otherwise one
// symbolic step: a lower-degree dividend gives (0, a), equal degrees the
// quotient of the leading coefficients, and a higher dividend degree is
// NotImplemented.
MathResult<ExpressionPair> polynomial_div(const Expression& a, const Expression& b, const Symbol& x);
MathResult<Expression> polynomial_rem(const Expression& a, const Expression& b, const Symbol& x);

// x 1, other symbols 0, sums the largest of 0 and their terms', products
// the sum, x^k k, everything else 0 (saturating).
std::int64_t polynomial_degree_in_var(const Expression& e, const Symbol& x);
// The coefficient that goes with polynomial_degree_in_var.
Expression polynomial_leading_coefficient(const Expression& e, const Symbol& x);

}  // namespace quorvane::polynomials::polynomial_division
