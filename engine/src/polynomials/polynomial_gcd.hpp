#pragma once
// Greatest common divisors, cofactors and least common multiples of
// expressions: the entry points behind the JavaScript functions and
// methods, each with its own short cuts around the general gcd of the core
// (core/gcd.hpp) and the dense kernel (polynomials/poly_division.hpp).
#include <array>

#include "core/expression.hpp"
#include "polynomials/polynomial_error.hpp"

namespace quorvane::inline polynomials {

// (gcd, first cofactor, second cofactor).
using CofactorTriple = std::array<Expression, 3>;

// Two machine integers: their non-negative gcd (2^63 as a big integer);
// a zero operand: the other; a one: 1; two symbols: the symbol when equal,
// else 1; otherwise the general gcd over the integers, content included.
// A bound that refuses the work is GcdComputationFailed naming it.
PolynomialResult<Expression> polynomial_gcd(const Expression& a, const Expression& b);

// The primitive gcd of two integer polynomials in x (positive leading
// coefficient, without the gcd of the contents); two zero polynomials are
// GcdComputationFailed { reason: "DivisionByZero" }, coefficients past the
// gcd's bound GcdComputationFailed naming the overflow. Other operands:
// the general gcd of the core, its refusals as in polynomial_gcd.
PolynomialResult<Expression> univariate_gcd(const Expression& p, const Expression& q, const Symbol& x);

// univariate_gcd with both quotients (contents included), so that each
// operand is g times its cofactor; for other operands the general gcd and
// the cofactors divided exactly where that is possible, else the operands
// over the gcd. Refusals as in univariate_gcd.
PolynomialResult<CofactorTriple> univariate_gcd_modular(const Expression& p, const Expression& q, const Symbol& x);

// The Euclidean scheme with the remainders of polynomial_division, for at
// most kSymbolicGcdRounds remainder steps; a sequence that does not reach a
// zero remainder within them, or whose remainder step fails, gives the
// general gcd instead, so the result is always a proven divisor.
Expression symbolic_gcd_euclidean(const Expression& a, const Expression& b, const Symbol& x);
inline constexpr int kSymbolicGcdRounds = 10;

// (g, a/g, b/g) with g the general gcd and a = g·(a/g), b = g·(b/g).
CofactorTriple cofactors(const Expression& a, const Expression& b);
// The same with g from polynomial_gcd, whose failure is the error.
PolynomialResult<CofactorTriple> polynomial_cofactors(const Expression& a, const Expression& b);
// a·b / gcd(a, b), exact for integers (big where it does not fit 64 bits)
// and divided as polynomials otherwise; 0 when either is 0.
PolynomialResult<Expression> polynomial_lcm(const Expression& a, const Expression& b);

}  // namespace quorvane::polynomials
