#include "simplify/factor/lcm.hpp"

#include <gmpxx.h>

namespace quorvane::inline simplify {

Expression lcm(const Expression& a, const Expression& b) {
  if (!a.is_integer() || !b.is_integer()) return Expression::function("lcm", {a, b});
  mpz_class result;
  const mpz_class x = a.number().to_mpz(), y = b.number().to_mpz();
  mpz_lcm(result.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  return Expression::big_integer(result);
}

}  // namespace quorvane::simplify
