/*
 * Zero test and division for multiplied-out expressions.
 */
#include "matrices/elimination/fields.hpp"

#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline matrices {

bool ExpressionField::is_zero(const Value& v) const { return quorvane::is_zero(v); }

ExpressionField::Value ExpressionField::div(const Value& a, const Value& b) const {
  const Expression factors[] = {a, Expression::reciprocal(b)};
  // Expanding restores the form ExpandedArithmetic expects; the term bound is not applied here, so
  // failed() stays as it was.
  return expand(simplify_multiplication(factors).simplify());
}

}  // namespace quorvane::matrices
