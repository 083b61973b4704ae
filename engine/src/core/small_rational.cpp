/*
 * Does exact fraction arithmetic in 128 bits and narrows the result to 64. Sums, products,
 * negations and conversions all end in reduce, which sets the sign, divides out the common factor
 * and gives none when a part does not fit.
 */
#include "core/small_rational.hpp"

#include <limits>

namespace quorvane::inline core {

namespace {

using i128 = __int128;

i128 abs128(i128 v) noexcept { return v < 0 ? -v : v; }

// Euclid's algorithm on magnitudes; the result is positive unless both arguments are zero.
i128 gcd128(i128 a, i128 b) noexcept {
  a = abs128(a);
  b = abs128(b);
  while (b != 0) {
    const i128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

bool fits64(i128 v) noexcept {
  return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

}  // namespace

std::optional<SmallRational> SmallRational::reduce(i128 numerator, i128 denominator) noexcept {
  if (denominator == 0) return std::nullopt;
  if (numerator == 0) return SmallRational(0, 1);
  // Operands come from 64-bit parts, so their magnitudes stay below 2^127
  // and negation is safe.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // The numerator is nonzero here, so g is at least 1. For -6/-4 the signs flip to 6/4, g is 2 and
  // the result 3/2.
  const i128 g = gcd128(numerator, denominator);
  numerator /= g;
  denominator /= g;
  // Tested only after reduction, so 1/2^62 + 1/2^62, formed as 2^63/2^124, still yields 1/2^61.
  if (!fits64(numerator) || !fits64(denominator)) return std::nullopt;
  return SmallRational(static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator));
}

std::optional<SmallRational> SmallRational::make(std::int64_t numerator, std::int64_t denominator) noexcept {
  return reduce(numerator, denominator);
}

std::optional<SmallRational> SmallRational::plus(const SmallRational& o) const noexcept {
  return reduce(static_cast<i128>(num_) * o.den_ + static_cast<i128>(o.num_) * den_, static_cast<i128>(den_) * o.den_);
}

std::optional<SmallRational> SmallRational::times(const SmallRational& o) const noexcept {
  return reduce(static_cast<i128>(num_) * o.num_, static_cast<i128>(den_) * o.den_);
}

// Widened before negating, because -2^63 has no 64-bit negation; over 1 it gives none.
std::optional<SmallRational> SmallRational::negated() const noexcept { return reduce(-static_cast<i128>(num_), den_); }

std::optional<SmallRational> try_bigrational_to_ratio(const mpq_class& r) {
  const mpz_class& n = r.get_num();
  const mpz_class& d = r.get_den();
  // get_si keeps only the low bits of a number that does not fit, so both parts are tested first.
  if (!n.fits_slong_p() || !d.fits_slong_p()) return std::nullopt;
  return SmallRational::make(n.get_si(), d.get_si());
}

}  // namespace quorvane::core
