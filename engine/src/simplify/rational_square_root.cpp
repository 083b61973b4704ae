/*
 * Takes the root of numerator times denominator in whole numbers and divides by the denominator
 * afterwards, which keeps the result exact.
 */
#include "simplify/rational_square_root.hpp"

#include "simplify/exact_arithmetic.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline simplify {

namespace {

// Trial division stops here; a larger square factor stays under the root.
constexpr unsigned long kLargestTrialPrime = 1000;

}  // namespace

Expression rational_square_root(const mpq_class& q) {
  mpz_class radicand = q.get_num() * q.get_den();
  // Zero takes this branch too; 4/9 has the radicand 36, so 6/9 reduces to 2/3.
  if (mpz_perfect_square_p(radicand.get_mpz_t()) != 0) {
    mpz_class root;
    mpz_sqrt(root.get_mpz_t(), radicand.get_mpz_t());
    mpq_class value(root, q.get_den());
    value.canonicalize();
    return rational_expression(value);
  }
  mpz_class outside = 1;
  // A composite p never divides, as the squares of its primes are already out. For 1/8 the
  // radicand 8 becomes 2 with 2 outside, and the scale is 2/8 = 1/4.
  for (unsigned long p = 2; p <= kLargestTrialPrime && p * p <= radicand; ++p)
    while (mpz_divisible_ui_p(radicand.get_mpz_t(), p * p) != 0) {
      radicand /= p * p;
      outside *= p;
    }
  mpq_class scale(outside, q.get_den());
  scale.canonicalize();
  const Expression factors[] = {rational_expression(scale),
                                simplify_power(Expression::big_integer(radicand), Expression::rational(1, 2))};
  return simplify_multiplication(factors);
}

}  // namespace quorvane::simplify
