#pragma once
// General symbolic long division by leading coefficients.
#include <utility>

#include "core/expression.hpp"
#include "polynomials/polynomial_error.hpp"

namespace quorvane::inline polynomials {

// Steps past the dividend's degree plus this make the division unfinished.
inline constexpr std::int64_t kSymbolicDivisionExtraSteps = 2;
// No division takes more steps than this, whatever the dividend's degree.
inline constexpr std::int64_t kMaxSymbolicDivisionSteps = 1000;

// (quotient, remainder) of a by b as polynomials in x, other symbols
// counting as coefficients. Each step expands the remainder so that its
// leading term cancels; the remainder's degree ends below the divisor's.
// NotPolynomial names the dividend or divisor that is not a polynomial in
// x; a zero divisor is DivisionByZero; a division not finished after
// deg a + kSymbolicDivisionExtraSteps steps (at most
// kMaxSymbolicDivisionSteps) is MaxIterationsExceeded.
PolynomialResult<std::pair<Expression, Expression>> poly_div(const Expression& a, const Expression& b, const Symbol& x);

}  // namespace quorvane::polynomials
