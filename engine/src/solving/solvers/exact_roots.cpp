/*
 * Builds exact numbers from integer quotients and recovers whole numbers from floats. Negated
 * quotients are reduced in machine words and go through GMP's own reduction only when a reduced
 * part exceeds INT64_MAX, as 2^63 does.
 */
#include "solving/solvers/exact_roots.hpp"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "core/gmp_from_double.hpp"
#include "core/integer_magnitude.hpp"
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
  // −num and den both lie within ±2^63, so their magnitudes reduce in
  // unsigned words and the common cases need no arbitrary precision.
  const bool negative = (num > 0) != (den < 0);
  const std::uint64_t n = magnitude(num), d = magnitude(den);
  // For num = 6 and den = −4 the result is positive and g = 2, giving 3/2; for num = 0, g equals d
  // and the result is Integer 0.
  const std::uint64_t g = std::gcd(n, d);
  const std::uint64_t p = n / g, q = d / g;
  constexpr std::uint64_t kMaxWord = INT64_MAX;
  if (p <= kMaxWord && q <= kMaxWord) {
    const auto signed_p = negative ? -static_cast<std::int64_t>(p) : static_cast<std::int64_t>(p);
    if (q == 1) return Expression::integer(signed_p);
    // The gcd is already divided out and q is positive, so no canonicalize() is needed.
    mpq_class fraction;
    mpz_set_si(fraction.get_num_mpz_t(), signed_p);
    mpz_set_ui(fraction.get_den_mpz_t(), q);
    return Expression::big_rational(std::move(fraction));
  }
  return exact_quotient(-to_mpz(num), to_mpz(den));
}

std::optional<mpz_class> nearby_whole(double r) {
  const double whole = std::trunc(r);
  const double nearest = std::round(r);
  // 2.99999999999 truncates to 2 but rounds to 3, and passes on the second test. NaN makes both
  // comparisons false, so its rejection is left to mpz_from_double.
  if (std::fabs(r - whole) >= 1e-10 && std::fabs(r - nearest) >= 1e-10) return std::nullopt;
  return mpz_from_double(nearest);
}

}  // namespace quorvane::solving
