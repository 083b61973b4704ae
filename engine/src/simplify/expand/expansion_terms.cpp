/*
 * Moves a term list to GMP coefficients in place, leaving monomials and order alone; a wide list
 * returns unchanged.
 */
#include "simplify/expand/expansion_terms.hpp"

namespace quorvane::inline simplify::expansion {

void widen(Terms& t) {
  if (t.wide) return;
  t.wide_values.reserve(t.narrow.size());
  for (const std::int64_t c : t.narrow) t.wide_values.push_back(mpz_from_int(c));
  t.whole_rational.assign(t.narrow.size(), 0);
  t.narrow.clear();
  t.wide = true;
}

}  // namespace quorvane::simplify::expansion
