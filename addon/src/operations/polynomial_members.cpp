/*
 * Adapts the engine's polynomial operations to the shapes that JavaScript receives. Several
 * division routines stand behind similar names, and they differ in how a failure shows: as
 * Undefined, as a returned error or as a plain false. Functions that give only a quotient or a
 * remainder run the whole division and drop the other half. Choose the routine by its error
 * behaviour before redirecting a call.
 */
#include "operations/polynomial_members.hpp"

#include "polynomials/polynomial_advanced.hpp"
#include "polynomials/polynomial_division.hpp"
#include "calculus/derivatives/differentiability.hpp"
#include "calculus/integrals/polynomial_tests.hpp"
#include "polynomials/degree_cache.hpp"
#include "polynomials/dispatch.hpp"
#include "polynomials/symbolic_division.hpp"
#include "core/zero_one.hpp"

namespace quorvane_node::polynomial_members {

namespace {

// One part of a (quotient, remainder) result, or its error.
template <std::size_t Part, class Error>
quorvane::Result<Expression, Error> part_of(quorvane::Result<ExpressionPair, Error> r) {
  // The result is taken by value so that the error or the chosen half can be moved out; the other
  // half is dropped with it.
  if (!r) return std::move(r).error();
  return std::get<Part>(std::move(r).value());
}

}  // namespace

std::optional<std::int64_t> degree(const Expression& self, const Symbol& x) { return quorvane::degree(self, x); }

bool is_divisible_by(const Expression& self, const Expression& divisor, const Symbol& x) {
  auto r = quorvane::poly_div(self, divisor, x);
  // A division that fails counts as not divisible, so the caller cannot tell an error from a
  // non-zero remainder.
  return r && quorvane::is_zero(r.value().second);
}

bool is_differentiable(const Expression& self, const Symbol& x) {
  return quorvane::DifferentiabilityChecker::check(self, x);
}

ExpressionPair div_polynomial(const Expression& self, const Expression& divisor, const Symbol& x) {
  auto r = quorvane::polynomial_division::polynomial_div(self, divisor, x);
  // Both places are filled, so quo_polynomial and rem_polynomial each give Undefined after a
  // failure without a check of their own.
  if (!r) return {Expression::undefined(), Expression::undefined()};
  return std::move(r).value();
}
Expression quo_polynomial(const Expression& self, const Expression& divisor, const Symbol& x) {
  // Asking for the quotient and the remainder separately divides twice; div_polynomial gives both
  // from one division.
  return div_polynomial(self, divisor, x).first;
}
Expression rem_polynomial(const Expression& self, const Expression& divisor, const Symbol& x) {
  return div_polynomial(self, divisor, x).second;
}

PolynomialResult<Expression> poly_quo(const Expression& self, const Expression& divisor, const Symbol& x) {
  return part_of<0>(quorvane::poly_div(self, divisor, x));
}
PolynomialResult<Expression> poly_rem(const Expression& self, const Expression& divisor, const Symbol& x) {
  return part_of<1>(quorvane::poly_div(self, divisor, x));
}

// No long division takes place: x + 1 by y gives [(x + 1) * y^(-1), 0], while x by x takes the
// shortcut and gives [1, 0].
ExpressionPair polynomial_divide(const Expression& self, const Expression& divisor) {
  // A numeric divisor always forms the quotient, so 0 / 0 is formed like any
  // other division by zero.
  if (!divisor.is_number() && self == divisor) return {Expression::integer(1), Expression::integer(0)};
  return {Expression::mul({self, Expression::pow(divisor, Expression::integer(-1))}), Expression::integer(0)};
}

// Matches polynomial_divide, whose quotient holds the whole fraction and so leaves nothing over.
Expression polynomial_remainder(const Expression&, const Expression&) { return Expression::integer(0); }

quorvane::CofactorTriple cofactors(const Expression& self, const Expression& other) {
  return quorvane::cofactors(self, other);
}

quorvane::MathResult<Expression> polynomial_quo(const Expression& a, const Expression& b, const Symbol& x) {
  // Goes through the dispatch layer, unlike the quotient function with the longer name below.
  return part_of<0>(quorvane::dispatch::polynomial_div(a, b, x));
}
quorvane::MathResult<Expression> polynomial_rem(const Expression& a, const Expression& b, const Symbol& x) {
  return part_of<1>(quorvane::dispatch::polynomial_div(a, b, x));
}

quorvane::MathResult<Expression> polynomial_quo_with_dividend_divisor_var(const Expression& a, const Expression& b,
                                                                          const Symbol& x) {
  // The same engine routine as in div_polynomial, but the error is passed on instead of becoming
  // Undefined.
  auto r = quorvane::polynomial_division::polynomial_div(a, b, x);
  if (!r) return std::move(r).error();
  return std::move(r).value().first;
}

// The symbol takes no part: the engine's test looks at the expression alone.
bool is_polynomial(const Expression& e, const Symbol&) { return quorvane::strategy::is_polynomial(e); }

Expression polynomial_evaluate_at(const Expression& e, const Symbol& x, std::int64_t value) {
  // The value goes in before simplification, so x^2 + 1 at 3 is simplified as 3^2 + 1.
  return quorvane::substitute_var(e, x, value).simplify();
}

JsResult<Expression> polynomial_interpolate(const Expression& e, std::int64_t point, const Symbol& x) {
  auto r = quorvane::polynomial_interpolate(e, point, x);
  // An empty result is reported as a point that is too small; the limit in the message comes from
  // the engine's constant and so follows it when it changes.
  if (!r) {
    return invalid_arg("polynomialInterpolate needs a point of at least " +
                       std::to_string(quorvane::kMinInterpolationBase) + ", got " + std::to_string(point));
  }
  return std::move(*r);
}

}  // namespace quorvane_node::polynomial_members
