#include "solving/solvers/exact_roots.hpp"

#include <cmath>

#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline solving {

mpz_class to_mpz(std::int64_t value) { return mpz_from_int(value); }

Expression whole_number(const mpz_class& n) { return Expression::big_integer(n); }

Expression exact_quotient(const mpz_class& num, const mpz_class& den) {
  mpq_class q(num, den);
  q.canonicalize();
  if (q.get_den() == 1 && fits_int64(q.get_num())) return Expression::integer(q.get_num().get_si());
  return Expression::big_rational(std::move(q));
}

Expression negated_quotient(std::int64_t num, std::int64_t den) {
  // 128 bits hold −num for every 64-bit num, so the common whole case needs
  // no arbitrary precision.
  const __int128 negated = -static_cast<__int128>(num);
  if (negated % den == 0) {
    const __int128 q = negated / den;
    if (q >= INT64_MIN && q <= INT64_MAX) return Expression::integer(static_cast<std::int64_t>(q));
  }
  return exact_quotient(-to_mpz(num), to_mpz(den));
}

std::optional<mpz_class> nearby_whole(double r) {
  if (!std::isfinite(r)) return std::nullopt;
  const double whole = std::trunc(r);
  const double nearest = std::round(r);
  if (std::fabs(r - whole) >= 1e-10 && std::fabs(r - nearest) >= 1e-10) return std::nullopt;
  return mpz_class(nearest);
}

}  // namespace quorvane::solving
