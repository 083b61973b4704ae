/*
 * Maps order keywords to enum values, tests divisibility one exponent at a time, and hashes
 * exponent vectors for keyed lookup.
 */
#include "polynomials/sparse_polynomial/monomial.hpp"

#include "core/siphash.hpp"

namespace quorvane::inline polynomials {

std::optional<MonomialOrder> parse_monomial_order(std::string_view keyword) noexcept {
  if (keyword == "lex") return MonomialOrder::Lex;
  if (keyword == "grlex") return MonomialOrder::Grlex;
  if (keyword == "grevlex") return MonomialOrder::Grevlex;
  return std::nullopt;
}

bool Monomial::divides(const Monomial& other) const noexcept {
  // Only positions both vectors have are compared, so {1,2,5} divides {1,3} here.
  const std::size_t n = std::min(exponents.size(), other.exponents.size());
  for (std::size_t i = 0; i < n; ++i)
    if (exponents[i] > other.exponents[i]) return false;
  return true;
}

std::size_t MonomialHash::operator()(const Monomial& m) const noexcept {
  // Hashing the raw exponent bytes agrees with the defaulted equality: equal vectors give equal
  // hashes.
  auto bytes = std::as_bytes(std::span(m.exponents));
  return static_cast<std::size_t>(
      siphash_1_3(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())));
}

}  // namespace quorvane::polynomials
