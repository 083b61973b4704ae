/*
 * Sums and products are size-checked before the simplifier runs, and their results again
 * afterwards. The first excess sets a flag that nothing here resets, and every later result is a
 * placeholder 0, so callers must test overflowed() before using a value.
 */
#include "matrices/elimination/expanded_arithmetic.hpp"

#include "simplify/expand/expand.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

std::size_t term_count(const Expression& e) noexcept { return e.is_add() ? e.operands().size() : 1; }

Expression ExpandedArithmetic::checked(Expression e) {
  if (term_count(e) > kMaxSymbolicResultTerms) {
    overflowed_ = true;
    return Expression::integer(0);
  }
  return e;
}

Expression ExpandedArithmetic::sum(std::span<const Expression> terms) {
  if (overflowed_) return Expression::integer(0);
  std::size_t total = 0;
  for (const Expression& t : terms) total += term_count(t);
  // Like terms may still merge, so up to 800,000 go in; checked() then holds the merged sum to
  // 200,000.
  if (total > 4 * kMaxSymbolicResultTerms) {
    overflowed_ = true;
    return Expression::integer(0);
  }
  return checked(simplify_addition(terms));
}

Expression ExpandedArithmetic::sum(const Expression& a, const Expression& b) {
  const Expression terms[] = {a, b};
  return sum(terms);
}

Expression ExpandedArithmetic::product(const Expression& a, const Expression& b) {
  if (overflowed_) return Expression::integer(0);
  // Counts the products before any merging: 400 by 500 terms just passes, 401 by 500 is refused
  // without being expanded.
  if (term_count(a) * term_count(b) > kMaxSymbolicResultTerms) {
    overflowed_ = true;
    return Expression::integer(0);
  }
  return checked(distribute_multiply(a, b));
}

Expression ExpandedArithmetic::negate(const Expression& a) { return product(Expression::integer(-1), a); }

Expression ExpandedArithmetic::cross(const Expression& a, const Expression& b, const Expression& c,
                                     const Expression& d) {
  const Expression terms[] = {product(a, b), negate(product(c, d))};
  return sum(terms);
}

}  // namespace quorvane::matrices
