#pragma once
// The polynomial methods of the Expression class and the polynomial free
// functions: each picks one engine operation and the part of its result
// that JavaScript receives.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "polynomials/polynomial_gcd.hpp"
#include "core/expression.hpp"
#include "core/math_error.hpp"
#include "polynomials/polynomial_error.hpp"
#include "runtime/js_error.hpp"

namespace quorvane_node::polynomial_members {

using quorvane::Expression;
using quorvane::PolynomialResult;
using quorvane::Symbol;
using ExpressionPair = std::pair<Expression, Expression>;

std::optional<std::int64_t> degree(const Expression& self, const Symbol& x);
bool is_divisible_by(const Expression& self, const Expression& divisor, const Symbol& x);
bool is_differentiable(const Expression& self, const Symbol& x);

// The division with reported errors, each failure Undefined in its place.
ExpressionPair div_polynomial(const Expression& self, const Expression& divisor, const Symbol& x);
Expression quo_polynomial(const Expression& self, const Expression& divisor, const Symbol& x);
Expression rem_polynomial(const Expression& self, const Expression& divisor, const Symbol& x);
// The parts of the symbolic long division, errors thrown.
PolynomialResult<Expression> poly_quo(const Expression& self, const Expression& divisor, const Symbol& x);
PolynomialResult<Expression> poly_rem(const Expression& self, const Expression& divisor, const Symbol& x);
// Division as expressions: [self / divisor, 0] (1 for equal non-zero
// operands), and the remainder 0.
ExpressionPair polynomial_divide(const Expression& self, const Expression& divisor);
Expression polynomial_remainder(const Expression& self, const Expression& divisor);

quorvane::CofactorTriple cofactors(const Expression& self, const Expression& other);

// The free functions.
quorvane::MathResult<Expression> polynomial_quo(const Expression& a, const Expression& b, const Symbol& x);
quorvane::MathResult<Expression> polynomial_rem(const Expression& a, const Expression& b, const Symbol& x);
quorvane::MathResult<Expression> polynomial_quo_with_dividend_divisor_var(const Expression& a, const Expression& b,
                                                                          const Symbol& x);
bool is_polynomial(const Expression& e, const Symbol& x);
Expression polynomial_evaluate_at(const Expression& e, const Symbol& x, std::int64_t value);
// A point below 2 is refused with "InvalidArg" before any work.
JsResult<Expression> polynomial_interpolate(const Expression& e, std::int64_t point, const Symbol& x);

}  // namespace quorvane_node::polynomial_members
