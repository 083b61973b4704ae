#pragma once
// General symbolic long division by leading coefficients.
#include <cstdint>
#include <utility>

#include "core/expression.hpp"
#include "polynomials/polynomial_error.hpp"

namespace quorvane::inline polynomials {

// Steps past the dividend's degree plus this make the division unfinished.
inline constexpr std::int64_t kSymbolicDivisionExtraSteps = 2;
// No division takes more steps than this, whatever the dividend's degree.
inline constexpr std::int64_t kMaxSymbolicDivisionSteps = 1000;
// The work of one division: before each step, the terms of the remainder
// and of the divisor, kTermWork units each, and one unit per 64-bit word of
// their numbers (a step multiplies them out and simplifies them).
inline constexpr std::uint64_t kTermWork = 16;
inline constexpr std::uint64_t kMaxSymbolicDivisionWork = 16000000;

// (quotient, remainder) of a by b as polynomials in x, other symbols
// counting as coefficients. Each step expands the remainder so that its
// leading term cancels; the remainder's degree ends below the divisor's.
// NotPolynomial names the dividend or divisor that is not a polynomial in
// x; a zero divisor is DivisionByZero; a division not finished after
// deg a + kSymbolicDivisionExtraSteps steps (at most
// kMaxSymbolicDivisionSteps) is MaxIterationsExceeded, found before any
// step where the degrees of the dividend show it; so is a division past
// kMaxSymbolicDivisionWork, and one whose dividend, divisor or remainder
// does not multiply out into monomials in x within the expansion bound.
PolynomialResult<std::pair<Expression, Expression>> poly_div(const Expression& a, const Expression& b, const Symbol& x);

}  // namespace quorvane::polynomials
