#pragma once
// Evaluation of polynomial expressions at a value, their sum, product and
// composition, and the integer-point tools of evaluation-interpolation.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline polynomials {

// Bases below this have no balanced digits (0 divides by zero, 1 and the
// negative bases never end), so polynomial_interpolate refuses them.
inline constexpr std::int64_t kMinInterpolationBase = 2;

// e with the Integer v in place of x everywhere, function arguments
// included, rebuilt through the canonical constructors.
Expression substitute_var(const Expression& e, const Symbol& x, std::int64_t v);

// Every machine Integer of e (through sums and products) written in
// balanced digits of base a, digit i the coefficient of x^i; sums and
// products simplified, everything else unchanged. None for a base below
// kMinInterpolationBase.
std::optional<Expression> polynomial_interpolate(const Expression& e, std::int64_t a, const Symbol& x);

namespace polynomial_arithmetic {

// p with v in place of x everywhere, function arguments included, rebuilt
// and simplified; x itself gives v unsimplified.
Expression evaluate_polynomial(const Expression& p, const Symbol& x, const Expression& v);
Expression add_polynomials(const Expression& a, const Expression& b);
Expression multiply_polynomials(const Expression& a, const Expression& b);
// f(g): evaluate_polynomial(f, x, g).
Expression compose_polynomials(const Expression& f, const Expression& g, const Symbol& x);

}  // namespace polynomial_arithmetic

}  // namespace quorvane::polynomials
