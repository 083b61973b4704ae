/*
 * Splits an expression into a numerator and a denominator and builds products and sums of such
 * quotients. A product is split factor by factor, while a lone power or rational number is split
 * directly. Both combining functions read their operands as rational forms first and finish in
 * create_rational_division, so a denominator of one leaves no power behind.
 */
#include "simplify/rational/rational_form.hpp"

#include <gmpxx.h>

#include "simplify/rewrite/factor_lists.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "core/gcd.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline simplify {

namespace {

// A BigInteger exponent does not count, since is_integer holds for the Integer kind alone.
bool has_negative_integer_exponent(const Expression& e) {
  return e.is_pow() && e.exponent().is_integer() && e.exponent().integer_value() < 0;
}

// b^k for the power b^(−k).
Expression reciprocal_power(const Expression& power) {
  // The negation runs on a GMP integer, so the lowest machine integer cannot overflow; x^(−3)
  // gives x^3.
  return Expression::pow(power.base(), Expression::big_integer(-integer_of(power.exponent())));
}

}  // namespace

SeparatedFactors separate_rational_factors(std::span<const Expression> factors) {
  SeparatedFactors out;
  for (const Expression& f : factors) {
    if (has_negative_integer_exponent(f)) out.denominator.push_back(reciprocal_power(f));
    else out.numerator.push_back(f);
  }
  return out;
}

RationalForm to_rational_form(const Expression& e) {
  if (e.is_mul()) {
    // A Rational factor is not split here: (3/4)·x·y^(−2) gives (3/4)·x over y^2.
    SeparatedFactors parts = separate_rational_factors(e.operands());
    return {product_of(std::move(parts.numerator)), product_of(std::move(parts.denominator))};
  }
  if (has_negative_integer_exponent(e)) return {Expression::integer(1), reciprocal_power(e)};
  if (e.is_rational()) {
    const mpq_class& q = e.rational_value();
    return {Expression::big_integer(q.get_num()), Expression::big_integer(q.get_den())};
  }
  return {e, Expression::integer(1)};
}

Expression create_rational_division(const Expression& numerator, const Expression& denominator) {
  if (is_one(denominator)) return numerator;
  if (is_zero(numerator)) return Expression::integer(0);
  return Expression::mul({numerator, Expression::pow(denominator, Expression::integer(-1))});
}

Expression multiply_rationals(const Expression& a, const Expression& b) {
  const RationalForm x = to_rational_form(a), y = to_rational_form(b);
  return create_rational_division(Expression::mul({x.numerator, y.numerator}),
                                  Expression::mul({x.denominator, y.denominator}));
}

Expression add_rationals(const Expression& a, const Expression& b) {
  const RationalForm x = to_rational_form(a), y = to_rational_form(b);
  if (x.denominator == y.denominator)
    return create_rational_division(Expression::add({x.numerator, y.numerator}), x.denominator);
  // No least common multiple is sought: 1/x + 1/x^2 becomes (x^2 + x) over x·x^2.
  return create_rational_division(Expression::add({Expression::mul({x.numerator, y.denominator}),
                                                   Expression::mul({y.numerator, x.denominator})}),
                                  Expression::mul({x.denominator, y.denominator}));
}

}  // namespace quorvane::simplify
