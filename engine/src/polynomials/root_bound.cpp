#include "polynomials/root_bound.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace quorvane::inline polynomials {

namespace {

std::size_t length_in_bits(const mpz_class& c) { return sgn(c) == 0 ? 0 : mpz_sizeinbase(c.get_mpz_t(), 2); }
std::size_t length_in_bits(std::int64_t c) {
  return static_cast<std::size_t>(std::bit_width(c < 0 ? 0 - static_cast<std::uint64_t>(c) : static_cast<std::uint64_t>(c)));
}

mpz_class absolute_value_of(const mpz_class& c) { return abs(c); }
mpz_class absolute_value_of(std::int64_t c) {
  mpz_class m;
  mpz_set_ui(m.get_mpz_t(), c < 0 ? 0 - static_cast<std::uint64_t>(c) : static_cast<std::uint64_t>(c));
  return m;
}
bool exceeds_in_magnitude(const mpz_class& c, const mpz_class& than) { return mpz_cmpabs(c.get_mpz_t(), than.get_mpz_t()) > 0; }
bool exceeds_in_magnitude(std::int64_t c, std::int64_t than) {
  const auto m = [](std::int64_t v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); };
  return m(c) > m(than);
}

template <class C>
mpz_class bound_of(std::span<const C> p) {
  // With L_k the bit length of a_k, |a_(n−i)/a_n| < 2^(L_(n−i) − L_n + 1),
  // so every term of Fujiwara's bound lies below 2^e for e the largest
  // ⌈(L_(n−i) − L_n + 1)/i⌉, and every root below 2^(e + 1).
  const std::size_t n = p.size() - 1;
  const auto lead = static_cast<std::int64_t>(length_in_bits(p[n]));
  std::int64_t e = 0;
  const C* largest = &p[n];
  for (std::size_t i = 1; i <= n; ++i) {
    const C& c = p[n - i];
    if (exceeds_in_magnitude(c, *largest)) largest = &c;
    const std::int64_t rise = static_cast<std::int64_t>(length_in_bits(c)) - lead + 1;
    const auto step = static_cast<std::int64_t>(i);
    if (length_in_bits(c) != 0 && rise > e * step) e = (rise + step - 1) / step;
  }
  mpz_class fujiwara;
  mpz_setbit(fujiwara.get_mpz_t(), static_cast<mp_bitcnt_t>(e + 1));
  // Cauchy's: |z| < 1 + ‖p‖∞/|a_n| ≤ 1 + ‖p‖∞.
  mpz_class cauchy = absolute_value_of(*largest) + 1;
  return std::min(fujiwara, cauchy);
}

}  // namespace

mpz_class root_magnitude_bound(std::span<const mpz_class> p) { return bound_of(p); }
mpz_class root_magnitude_bound(std::span<const std::int64_t> p) { return bound_of(p); }

}  // namespace quorvane::polynomials
