/*
 * Reads the degree of an expression in a symbol off its tree, recursing through sums and products
 * and stopping at numbers, symbols and powers. A shape it cannot read, and every request for
 * roots, comes back as an unevaluated call.
 */
#include <gmpxx.h>

#include "functions/evaluators.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
bool integral(const Expression& e) { return e.is_integer() || e.is_big_integer(); }
mpz_class integral_value(const Expression& e) { return e.number().to_mpz(); }
}  // namespace

Expression roots(const Expression& p, const Symbol& x) { return unevaluated("roots", p, Expression(x)); }

Expression degree(const Expression& p, const Symbol& x) {
  // Checked before recursing, so a tree nested too deeply is not descended.
  if (p.depth() > kMaxExpressionDepth) return unevaluated("degree", p, Expression(x));
  switch (p.kind()) {
    case ExprKind::Number:
      return Expression::integer(0);
    case ExprKind::Symbol:
      if (p.is_symbol(x)) return Expression::integer(1);
      break;
    case ExprKind::Add: {
      // Only integer degrees compete, starting from 0: x^3 + x + 5 gives 3.
      mpz_class largest = 0;
      for (const Expression& term : p.operands()) {
        Expression d = degree(term, x);
        if (integral(d) && integral_value(d) > largest) largest = integral_value(d);
      }
      return Expression::big_integer(largest);
    }
    case ExprKind::Mul: {
      mpz_class total = 0;
      for (const Expression& factor : p.operands()) {
        Expression d = degree(factor, x);
        if (integral(d)) total += integral_value(d);
      }
      return Expression::big_integer(total);
    }
    case ExprKind::Pow:
      // The exponent is returned as it stands, so x^n gives n; any other base falls through to the
      // unevaluated call.
      if (p.base().is_symbol(x)) return p.exponent();
      break;
    default:
      break;
  }
  return unevaluated("degree", p, Expression(x));
}

}  // namespace quorvane::functions::evaluators
