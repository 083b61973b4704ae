#include "matrices/exact_square_root.hpp"

#include <gmpxx.h>

#include "matrices/entry_kind.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"

namespace quorvane {

namespace {

// Trial division stops here; a larger square factor stays under the root.
constexpr unsigned long kLargestTrialPrime = 1000;

Expression exact_root(const mpq_class& q) {
  mpz_class radicand = q.get_num() * q.get_den();
  mpz_class outside = 1;
  if (mpz_perfect_square_p(radicand.get_mpz_t()) != 0) {
    mpz_class root;
    mpz_sqrt(root.get_mpz_t(), radicand.get_mpz_t());
    return rational_expression(mpq_class(root, q.get_den()));
  }
  for (unsigned long p = 2; p <= kLargestTrialPrime && p * p <= radicand; ++p)
    while (mpz_divisible_ui_p(radicand.get_mpz_t(), p * p) != 0) {
      radicand /= p * p;
      outside *= p;
    }
  const Expression factors[] = {rational_expression(mpq_class(outside, q.get_den())),
                                simplify_power(Expression::big_integer(radicand), Expression::rational(1, 2))};
  return simplify_multiplication(factors).simplify();
}

}  // namespace

Expression square_root(const Expression& e) {
  if (e.is_number() && !e.is_float()) {
    const mpq_class q = e.number().to_mpq();
    if (sgn(q) >= 0) return exact_root(q);
    const Expression factors[] = {exact_root(-q), Expression::i()};
    return simplify_multiplication(factors).simplify();
  }
  return simplify_power(e, Expression::rational(1, 2)).simplify();
}

}  // namespace quorvane
