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

// 1 + ‖p‖∞, past every root by Cauchy's bound: |z| < 1 + ‖p‖∞/|a_n|.
mpz_class cauchy_bound(std::span<const mpz_class> p) {
  const mpz_class* largest = &p[0];
  for (const mpz_class& c : p)
    if (mpz_cmpabs(c.get_mpz_t(), largest->get_mpz_t()) > 0) largest = &c;
  return abs(*largest) + 1;
}
mpz_class cauchy_bound(std::span<const std::int64_t> p) {
  std::uint64_t largest = 0;
  for (const std::int64_t c : p) largest = std::max(largest, c < 0 ? 0 - static_cast<std::uint64_t>(c) : static_cast<std::uint64_t>(c));
  mpz_class out;
  mpz_set_ui(out.get_mpz_t(), largest);
  return out + 1;
}

template <class C>
mpz_class bound_of(std::span<const C> p) {
  mpz_class cauchy = cauchy_bound(p);
  // With L_k the bit length of a_k, |a_(n−i)/a_n| < 2^(L_(n−i) − L_n + 1),
  // so every term of Fujiwara's bound lies below 2^e for e the largest
  // ⌈(L_(n−i) − L_n + 1)/i⌉, and every root below 2^(e + 1). No term
  // rises past the widest coefficient's, so the terms are read only while
  // e·i stays below that rise.
  const std::size_t n = p.size() - 1;
  const auto lead = static_cast<std::int64_t>(length_in_bits(p[n]));
  const std::int64_t highest = static_cast<std::int64_t>(mpz_sizeinbase(cauchy.get_mpz_t(), 2)) - lead + 1;
  std::int64_t e = 0;
  for (std::size_t i = 1; i <= n && e * static_cast<std::int64_t>(i) < highest; ++i) {
    const std::size_t bits = length_in_bits(p[n - i]);
    const std::int64_t rise = static_cast<std::int64_t>(bits) - lead + 1;
    const auto step = static_cast<std::int64_t>(i);
    if (bits != 0 && rise > e * step) e = (rise + step - 1) / step;
  }
  if (static_cast<std::size_t>(e + 1) >= mpz_sizeinbase(cauchy.get_mpz_t(), 2)) return cauchy;
  mpz_class fujiwara;
  mpz_setbit(fujiwara.get_mpz_t(), static_cast<mp_bitcnt_t>(e + 1));
  return fujiwara;
}

}  // namespace

mpz_class root_magnitude_bound(std::span<const mpz_class> p) { return bound_of(p); }
mpz_class root_magnitude_bound(std::span<const std::int64_t> p) { return bound_of(p); }

}  // namespace quorvane::polynomials
