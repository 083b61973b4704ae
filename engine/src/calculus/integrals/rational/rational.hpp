#pragma once
// Rational-function integration: the quotient of two polynomials in x is
// split into a polynomial part and a proper fraction, the denominator is
// factored exactly over the rationals into linear and quadratic factors,
// and each factor's partial-fraction terms are integrated. The answer
// always differentiates back to the integrand; anything the method cannot
// do exactly gives no result.
#include <optional>
#include <utility>

#include "core/expression.hpp"

namespace quorvane::inline calculus::rational {

// The antiderivative of a rational function of x, or none (see the
// definition for the cases). Coefficients outside the rationals are taken
// when the denominator is a product of linear factors in x.
std::optional<Expression> integrate_rational(const Expression& f, const Symbol& x);

// A polynomial in x (helpers::is_polynomial), an Integer power of one, a
// product of such factors, or a sum of rational functions.
bool is_rational_function(const Expression& e, const Symbol& x);

// (numerator, denominator): the factors of a product with negative Integer
// exponents go to the denominator with positive ones; a single such power
// gives (1, base^k); anything else (e, 1).
std::pair<Expression, Expression> extract_numerator_denominator(const Expression& e);

// The antiderivative of a polynomial read term by term: x^k gives
// x^(k+1)/(k+1) (ln|x| for k = -1), a product the same with its factors
// free of x as the coefficient, anything else is taken as a constant.
Expression integrate_polynomial(const Expression& p, const Symbol& x);

}  // namespace quorvane::calculus::rational
