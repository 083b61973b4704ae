/*
 * Folds the terms of a sum, left to right, into one running numerator and denominator, and expands
 * the numerator only after its size has been checked.
 */
#include "calculus/limits/common_denominator.hpp"

#include "core/tree_size.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline calculus {

RationalForm over_common_denominator(const Expression& e) {
  if (!e.is_add()) return to_rational_form(e);
  if (e.operands().size() > kMaxCommonDenominatorTerms) return {e, Expression::integer(1)};
  Expression numerator = Expression::integer(0), denominator = Expression::integer(1);
  bool any_denominator = false;
  for (const Expression& term : e.operands()) {
    RationalForm f = to_rational_form(term);
    if (is_one(f.denominator)) {
      numerator = Expression::add(numerator, Expression::mul(f.numerator, denominator));
      continue;
    }
    any_denominator = true;
    // Needs the old denominator, so it must run before the next line updates it: 1/x + 1/y goes
    // from 1 over x to y + x over x·y.
    numerator = Expression::add(Expression::mul(numerator, f.denominator), Expression::mul(f.numerator, denominator));
    denominator = Expression::mul(denominator, f.denominator);
  }
  if (!any_denominator || unshared_node_count(numerator, kMaxCommonNumeratorNodes) >= kMaxCommonNumeratorNodes)
    return {e, Expression::integer(1)};
  return {expand(numerator).simplify(), denominator.simplify()};
}

}  // namespace quorvane::calculus
