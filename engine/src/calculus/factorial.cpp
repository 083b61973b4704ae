/*
 * Computes factorials and binomials exactly in GMP and hands them over as expressions; the
 * reciprocal is a simplified power of −1, so it stays exact instead of becoming a float.
 */
#include "calculus/factorial.hpp"

#include <gmpxx.h>

#include "simplify/powers.hpp"

namespace quorvane::inline calculus {

Expression exact_factorial(std::uint32_t n) {
  mpz_class value;
  mpz_fac_ui(value.get_mpz_t(), n);
  return Expression::big_integer(value);
}

Expression exact_binomial(std::uint32_t n, std::uint32_t k) {
  if (k > n) return Expression::integer(0);
  mpz_class value;
  mpz_bin_uiui(value.get_mpz_t(), n, k);
  return Expression::big_integer(value);
}

Expression reciprocal_factorial(std::uint32_t n) {
  return simplify_power(exact_factorial(n), Expression::integer(-1));
}

}  // namespace quorvane::calculus
