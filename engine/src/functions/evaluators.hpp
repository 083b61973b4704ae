#pragma once
// The evaluators of named functions. Each takes the arguments of one call
// and returns a new expression: an exact value where one is known, a Float
// where the argument is a float (or a number the function evaluates
// numerically), and otherwise the unevaluated call, a raw function node under
// the evaluator's own name holding copies of the arguments. They never fail.
#include <cstdint>

#include "core/expression.hpp"
#include "core/symbol.hpp"

namespace quorvane::inline functions::evaluators {

// ---- Elementary functions
Expression ln(const Expression& x);
Expression log10(const Expression& x);
Expression exp(const Expression& x);
Expression sqrt(const Expression& x);
Expression abs(const Expression& x);
Expression sign(const Expression& x);
Expression floor(const Expression& x);
Expression ceil(const Expression& x);
Expression round(const Expression& x);
Expression sin(const Expression& x);
Expression cos(const Expression& x);
Expression tan(const Expression& x);
// 1/cos, 1/sin and cos/sin.
Expression sec(const Expression& x);
Expression csc(const Expression& x);
Expression cot(const Expression& x);
Expression arctan(const Expression& x);
Expression sinh(const Expression& x);
Expression cosh(const Expression& x);
Expression tanh(const Expression& x);

// ---- Special functions
Expression erf(const Expression& x);
Expression erfc(const Expression& x);
Expression gamma(const Expression& x);
Expression digamma(const Expression& x);
Expression polygamma(std::int32_t order, const Expression& x);
Expression zeta(const Expression& s);
Expression factorial(const Expression& x);
Expression beta(const Expression& a, const Expression& b);
Expression bessel_j(std::int32_t order, const Expression& x);
Expression bessel_y(std::int32_t order, const Expression& x);

// ---- Number theory
Expression isprime(const Expression& n);
Expression lcm(const Expression& a, const Expression& b);
Expression modulo(const Expression& a, const Expression& b);

// ---- Polynomials
Expression roots(const Expression& p, const Symbol& x);
Expression degree(const Expression& p, const Symbol& x);

// ---- Explicit orthogonal polynomials of degree n in the scalar symbol x.
// Degrees above kMaxOrthogonalDegree are refused: the result is then the
// unevaluated call of the family ("hermite"(n, x) and so on); callers that
// must leave the call as written test the bound first.
inline constexpr std::uint64_t kMaxOrthogonalDegree = 1000;
Expression expand_hermite_symbolic(std::uint64_t n);
Expression expand_legendre_symbolic(std::uint64_t n);
Expression expand_laguerre_symbolic(std::uint64_t n);
Expression expand_chebyshev_first_symbolic(std::uint64_t n);
Expression expand_chebyshev_second_symbolic(std::uint64_t n);

}  // namespace quorvane::functions::evaluators
