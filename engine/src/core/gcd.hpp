#pragma once
// The greatest common divisor of two expressions over the integers, and
// the exact quotient that gives cofactors.
#include <optional>
#include <string>

#include "core/expression.hpp"
#include "core/result.hpp"

namespace quorvane::inline core {

// Why checked_gcd has no gcd: the operands are not polynomials (bound
// empty), or a size bound refused the work (bound names it).
struct GcdRefusal {
  std::string bound;
};

// The gcd over the integers: equal operands give the first; a zero operand
// gives the other; two integers their non-negative gcd; two other numbers
// (rationals, floats) 1. Polynomials in one variable, taken from either
// operand, with integer, big-integer or rational coefficients (products and
// powers multiplied out) give content · primitive gcd with a positive
// leading coefficient, where the content is the gcd of the integer
// contents, and 1 when either operand has a non-integer coefficient (the
// gcd over the rationals, made primitive). Polynomials in several
// variables likewise, by the multivariate gcd, the leading coefficient
// positive in lex order of the variables in their fixed order.
Result<Expression, GcdRefusal> checked_gcd(const Expression& a, const Expression& b);

// checked_gcd of two integer polynomials in the one variable their terms
// show, read as written, before anything simplifies them: none when either
// does not read so or is the zero polynomial, or the two are the same tree
// (checked_gcd gives such a pair as it stands).
std::optional<Result<Expression, GcdRefusal>> written_integer_gcd(const Expression& a, const Expression& b);

// checked_gcd, with Integer 1 where it has none. Never fails.
Expression gcd(const Expression& a, const Expression& b);

// q with a = q·d exactly, where a and d are polynomials over the rationals;
// none otherwise (d zero included).
std::optional<Expression> exact_quotient(const Expression& a, const Expression& d);

// The variables of a and b together, in one fixed order (name, then type).
std::vector<Symbol> common_variables(const Expression& a, const Expression& b);

}  // namespace quorvane::core
