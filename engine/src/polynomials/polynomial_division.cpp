/*
 * Division tries the cheapest answer first and falls back step by step. Zero, equal and numeric
 * operands are settled directly, then integer polynomials go to the dense div_rem, and what is
 * left gets one symbolic step based on degrees and leading coefficients. The degree and leading
 * coefficient come from two walks that must agree on what counts as a power of x, because the
 * second picks its term by the first's result.
 */
#include "polynomials/polynomial_division.hpp"

#include "core/deep_walk.hpp"
#include "polynomials/poly.hpp"
#include "polynomials/poly_division.hpp"
#include "polynomials/properties.hpp"
#include "core/zero_one.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline polynomials::polynomial_division {

namespace {

// A constant has no variables and fails this test, so 5 divided by x + 1 skips the dense path and
// ends as (0, 5) through the degree comparison.
bool only_variable_is(const Expression& e, const Symbol& x) {
  const std::vector<Symbol> vars = e.find_variables();
  return vars.size() == 1 && vars[0] == x;
}

// The dense division when both are integer polynomials in x alone, their
// coefficients of any size.
std::optional<ExpressionPair> integer_division(const Expression& a, const Expression& b, const Symbol& x) {
  if (!only_variable_is(a, x) || !only_variable_is(b, x)) return std::nullopt;
  if (!is_int_polynomial(a, x) || !is_int_polynomial(b, x)) return std::nullopt;
  auto pa = BigIntPoly::try_from_expression(a, x);
  auto pb = BigIntPoly::try_from_expression(b, x);
  if (!pa || !pb) return std::nullopt;
  // A failed div_rem also gives none, so its error is dropped and the caller goes on to its other
  // cases.
  auto qr = div_rem(*pa, *pb);
  if (!qr) return std::nullopt;
  return ExpressionPair{qr.value().first.to_expression(x), qr.value().second.to_expression(x)};
}

Expression quotient_of(const Expression& a, const Expression& b) {
  return Expression::mul({a, Expression::pow(b, Expression::integer(-1))}).simplify();
}

std::int64_t degree_walk(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Symbol: return e.symbol() == x ? 1 : 0;
    case ExprKind::Add: {
      // Starting from 0 means a sum never reports a negative degree, though x^-2 alone gives -2.
      std::int64_t best = 0;
      for (const Expression& t : e.operands()) best = std::max(best, degree_walk(t, x));
      return best;
    }
    case ExprKind::Mul: {
      std::int64_t sum = 0;
      for (const Expression& f : e.operands()) sum = saturating_add(sum, degree_walk(f, x));
      return sum;
    }
    case ExprKind::Pow:
      // Only a bare x raised to an integer counts; (x + 1)^2 or x^n has degree 0 here.
      if (e.base().is_symbol(x) && e.exponent().is_integer()) return e.exponent().integer_value();
      return 0;
    default: return 0;
  }
}

// For a sum, takes the first term whose degree equals the sum's and reads the coefficient from it:
// 3x^2 + 5x has degree 2, picks 3x^2, drops the factor x^2 and returns 3.
Expression leading_coefficient_walk(const Expression& e, const Symbol& x) {
  if (e.is_add()) {
    const std::int64_t d = degree_walk(e, x);
    for (const Expression& t : e.operands())
      if (degree_walk(t, x) == d) return leading_coefficient_walk(t, x);
    // Reached when each term has a negative degree, as in x^-1 + x^-2, where the sum's degree is 0
    // and no term matches it.
    return Expression::integer(0);
  }
  switch (e.kind()) {
    case ExprKind::Number: return e;
    case ExprKind::Mul: {
      Expression product = Expression::integer(1);
      for (const Expression& f : flat_factors(e))
        if (degree_walk(f, x) == 0) product = Expression::mul(product, f);
      return product;
    }
    case ExprKind::Pow:
      if (e.base().is_symbol(x) && e.exponent().is_integer()) return Expression::integer(1);
      return e;
    default: return Expression::integer(1);
  }
}

}  // namespace

std::int64_t polynomial_degree_in_var(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return degree_walk(e, x); });
}

Expression polynomial_leading_coefficient(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return leading_coefficient_walk(e, x); });
}

MathResult<ExpressionPair> polynomial_div(const Expression& a, const Expression& b, const Symbol& x) {
  // The zero divisor must be tested first: 0 by 0 would otherwise be answered by the zero-dividend
  // or equal-operands case.
  if (is_zero(b)) return MathError::division_by_zero();
  if (is_zero(a)) return ExpressionPair{Expression::integer(0), Expression::integer(0)};
  if (a == b) return ExpressionPair{Expression::integer(1), Expression::integer(0)};
  if (b.is_number()) return ExpressionPair{quotient_of(a, b), Expression::integer(0)};
  // The dense result can stop early over the integers: x^2 by 2x gives (0, x^2), as 2 does not
  // divide 1.
  if (auto fast = integer_division(a, b, x)) return *fast;
  const std::int64_t da = polynomial_degree_in_var(a, x);
  const std::int64_t db = polynomial_degree_in_var(b, x);
  if (da < db) return ExpressionPair{Expression::integer(0), a};
  if (da > db) {
    return MathError::not_implemented("complex symbolic polynomial division (degree " + std::to_string(da) +
                                      " ÷ degree " + std::to_string(db) + ")");
  }
  // With equal degrees one step suffices. For a = x·y + 1 and b = x the quotient is y, and
  // subtracting y·x leaves the remainder 1.
  const Expression q = quotient_of(polynomial_division::polynomial_leading_coefficient(a, x),
                                   polynomial_division::polynomial_leading_coefficient(b, x));
  const Expression p = Expression::mul(q, b).simplify();
  return ExpressionPair{q, Expression::add({a, Expression::mul(Expression::integer(-1), p)}).simplify()};
}

MathResult<Expression> polynomial_rem(const Expression& a, const Expression& b, const Symbol& x) {
  // Goes before the zero checks without harm, since a literal zero has no variables and falls
  // through to polynomial_div, which reports it.
  if (auto fast = integer_division(a, b, x)) return fast->second;
  auto qr = polynomial_div(a, b, x);
  if (!qr) return std::move(qr).error();
  return std::move(qr).value().second;
}

}  // namespace quorvane::polynomials::polynomial_division
