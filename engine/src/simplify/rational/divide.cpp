/*
 * Finds a quotient for two integers, for equal operands or by taking a factor out of a product,
 * and otherwise reports none.
 */
#include "simplify/rational/divide.hpp"

#include <gmpxx.h>

#include "simplify/exact_arithmetic.hpp"
#include "simplify/rewrite/factor_lists.hpp"

namespace quorvane::inline simplify {

Expression divide_expressions(const Expression& dividend, const Expression& divisor) {
  return exact_division(dividend, divisor).value_or(dividend);
}

std::optional<Expression> exact_division(const Expression& dividend, const Expression& divisor) {
  if (dividend.is_integer() && divisor.is_integer()) {
    // Must come before the fraction is built: GMP cannot canonicalize a zero denominator.
    if (divisor.integer_value() == 0) return std::nullopt;
    mpq_class q(integer_of(dividend), integer_of(divisor));
    // Reduces and moves the sign to the numerator: 6 / -4 becomes -3/2.
    q.canonicalize();
    return rational_expression(q);
  }
  if (dividend == divisor) return Expression::integer(1);
  if (dividend.is_mul()) return remove_first_factor(dividend, divisor);
  return std::nullopt;
}

}  // namespace quorvane::simplify
