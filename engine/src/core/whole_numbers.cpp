/*
 * Turns exact whole numbers into GMP integers and combines those. The gcd and lcm share one
 * template that takes the GMP routine as its argument, so they differ in nothing but that routine.
 */
#include "core/whole_numbers.hpp"

namespace quorvane::inline core {

std::optional<mpz_class> whole_number_value(const Expression& e) {
  if (e.is_integer() || e.is_big_integer()) return e.number().to_mpz();
  if (e.is_rational() && e.number().rational_value().get_den() == 1) return e.number().rational_value().get_num();
  return std::nullopt;
}

namespace {

template <void (*Combine)(mpz_ptr, mpz_srcptr, mpz_srcptr)>
std::optional<Expression> combine_whole(const Expression& a, const Expression& b) {
  const std::optional<mpz_class> x = whole_number_value(a);
  // When a is not whole, b is not converted at all, and the empty y covers both failures.
  const std::optional<mpz_class> y = x ? whole_number_value(b) : std::nullopt;
  if (!y) return std::nullopt;
  mpz_class out;
  Combine(out.get_mpz_t(), x->get_mpz_t(), y->get_mpz_t());
  return Expression::big_integer(std::move(out));
}

}  // namespace

std::optional<Expression> whole_number_gcd(const Expression& a, const Expression& b) {
  return combine_whole<mpz_gcd>(a, b);
}

std::optional<Expression> whole_number_lcm(const Expression& a, const Expression& b) {
  return combine_whole<mpz_lcm>(a, b);
}

}  // namespace quorvane::core
