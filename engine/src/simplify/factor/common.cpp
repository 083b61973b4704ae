/*
 * Lists the factors of an expression and takes a single divisor out of a term, handing the term
 * back unchanged when no rule applies.
 */
#include "simplify/factor/common.hpp"

#include <gmpxx.h>

#include "simplify/rewrite/factor_lists.hpp"

namespace quorvane::inline simplify {

std::vector<Expression> extract_factors(const Expression& e) {
  if (e.is_integer(0) || e.is_integer(1)) return {};
  if (e.is_mul()) return {e.operands().begin(), e.operands().end()};
  // The exponent is dropped: x^3 gives [x], so it shares x with x·y, while x^3·y lists x^3 whole.
  if (e.is_pow()) return {e.base()};
  return {e};
}

Expression divide_by_factor(const Expression& term, const Expression& divisor) {
  if (term.is_integer() && divisor.is_integer()) {
    if (divisor.integer_value() == 0) return term;
    const mpz_class t = integer_of(term), d = integer_of(divisor);
    if (!mpz_divisible_p(t.get_mpz_t(), d.get_mpz_t())) return term;
    return Expression::big_integer(t / d);
  }
  if (term.is_symbol() && divisor.is_symbol()) return term == divisor ? Expression::integer(1) : term;
  if (term.is_mul()) return remove_first_factor(term, divisor).value_or(term);
  return term;
}

}  // namespace quorvane::simplify
