#pragma once
// Monomials of a multivariate polynomial and the three monomial orders.
// Every polynomial is relative to an ordered list of variables; position i
// of an exponent vector belongs to variable i of that list.
#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorvane::inline polynomials {

enum class MonomialOrder : std::uint8_t { Lex, Grlex, Grevlex };

// "lex", "grlex" or "grevlex", matched byte for byte; none otherwise.
std::optional<MonomialOrder> parse_monomial_order(std::string_view keyword) noexcept;

// Exponents above this are refused on the way in, so that no sum of
// exponents in any computation over at most kMaxSparseVariables variables
// can leave the unsigned 32-bit range the Gröbner kernel works in.
inline constexpr std::uint64_t kMaxSparseExponent = 1u << 20;
inline constexpr std::size_t kMaxSparseVariables = 64;

// Compares two exponent vectors under an order; when the lengths differ only
// the first min(len a, len b) positions take part. Lex: the first differing
// position decides, the larger exponent wins. Grlex: the larger total degree
// wins, ties by Lex. Grevlex: the larger total degree wins, ties decided
// from the last position down, the smaller exponent winning.
template <class E>
std::strong_ordering compare_exponents(MonomialOrder order, std::span<const E> a, std::span<const E> b) noexcept {
  const std::size_t n = std::min(a.size(), b.size());
  auto lex = [&]() {
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return a[i] <=> b[i];
    return std::strong_ordering::equal;
  };
  if (order == MonomialOrder::Lex) return lex();
  // Totals in the widest type of the exponent's signedness; the callers'
  // exponents are bounded well below any overflow.
  using Wide = std::conditional_t<std::is_signed_v<E>, __int128, unsigned __int128>;
  Wide ta = 0, tb = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ta += a[i];
    tb += b[i];
  }
  if (ta != tb) return ta < tb ? std::strong_ordering::less : std::strong_ordering::greater;
  if (order == MonomialOrder::Grlex) return lex();
  for (std::size_t i = n; i-- > 0;)
    if (a[i] != b[i]) return b[i] <=> a[i];
  return std::strong_ordering::equal;
}

// One exponent per variable.
struct Monomial {
  std::vector<std::uint64_t> exponents;

  bool operator==(const Monomial&) const = default;
  // Every exponent of this at most the matching one of other.
  bool divides(const Monomial& other) const noexcept;
};

struct MonomialHash {
  std::size_t operator()(const Monomial& m) const noexcept;
};

}  // namespace quorvane::polynomials
