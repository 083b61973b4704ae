#include "polynomials/power_of_two_division.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/power_of_two_digits.hpp"

namespace quorvane::inline polynomials {

template <class C>
std::optional<std::vector<C>> digits_at_power_of_two(const mpz_class& value, std::size_t bits) {
  if constexpr (std::is_same_v<C, mpz_class>) {
    return core::balanced_digits(value, bits);
  } else {
    if (bits > kMaxWordDigitBits) return std::nullopt;
    return balanced_word_digits(value, bits);
  }
}

namespace {

// Values of fewer bits are compared at a point that alone proves the
// product.
constexpr std::size_t kAgreedPointBits = 4096;

// Word coefficients of at most this many bits have their squares summed
// in 128 bits: 2^32 squares of 2^96 fit.
constexpr std::size_t kSquaredWordBits = 48;

// Σ c² of the coefficients; none for words wider than kSquaredWordBits
// (the bound by the widest coefficient then serves).
std::optional<mpz_class> squared_norm(std::span<const mpz_class> coeffs, std::size_t) {
  mpz_class sum = 0;
  for (const mpz_class& c : coeffs) mpz_addmul(sum.get_mpz_t(), c.get_mpz_t(), c.get_mpz_t());
  return sum;
}
std::optional<mpz_class> squared_norm(std::span<const std::int64_t> coeffs, std::size_t widest) {
  if (widest > kSquaredWordBits || coeffs.size() >> 32 != 0) return std::nullopt;
  unsigned __int128 sum = 0;
  for (const std::int64_t c : coeffs) sum += static_cast<unsigned __int128>(static_cast<__int128>(c) * c);
  mpz_class out;
  mpz_set_ui(out.get_mpz_t(), static_cast<std::uint64_t>(sum >> 64));
  out <<= 64;
  out += static_cast<std::uint64_t>(sum);
  return out;
}

// The bits of a bound on ‖q·g‖∞: each coefficient of q·g is a sum of
// products q_i·g_j over at most min(terms) pairs, and by Cauchy–Schwarz
// at most √(Σ q_i²·Σ g_j²), the tighter where the coefficients vary in
// size.
template <class C>
std::size_t product_bound_bits(std::span<const C> q, std::span<const C> g) {
  const std::size_t widest_q = widest_coefficient_bits(q), widest_g = widest_coefficient_bits(g);
  const std::size_t terms = std::min(q.size(), g.size());
  const std::size_t by_widest = widest_q + widest_g + static_cast<std::size_t>(std::bit_width(terms));
  const auto sq = squared_norm(q, widest_q), sg = squared_norm(g, widest_g);
  if (!sq || !sg) return by_widest;
  mpz_class root = *sq * *sg;
  mpz_sqrt(root.get_mpz_t(), root.get_mpz_t());
  return std::min(by_widest, sgn(root) == 0 ? std::size_t{0} : mpz_sizeinbase(root.get_mpz_t(), 2));
}

}  // namespace

// D = p − q·g vanishes at every point 2^b where the values agree, so the
// product of the x − 2^b divides it, and a D other than 0 has a coefficient
// of magnitude at least the product of the points. ‖D‖∞ < 2^total, so
// points whose exponents sum to total prove D = 0: the agreed one, if any,
// and one more.
template <class C>
bool product_is(const std::vector<C>& q, const std::vector<C>& g, const std::vector<C>& p, std::size_t agreed_bits) {
  if (q.empty() || g.empty() || q.size() + g.size() - 1 != p.size()) return false;
  const std::span<const C> qs(q), gs(g), ps(p);
  // ‖q·g‖∞ < 2^product_bits: a p wider than that is no product of the
  // two, which the widths show before any value is made.
  const std::size_t product_bits = product_bound_bits(qs, gs);
  const std::size_t p_bits = widest_coefficient_bits(ps);
  if (p_bits > product_bits) return false;
  const std::size_t total = product_bits + 1;
  if (agreed_bits >= total) return true;
  // One more point, 2^(total − agreed_bits) or the next other than the
  // agreed one; 2^total alone where the values are short, and a product
  // of fewer bits would not pay for digits that overlap.
  std::size_t bits = total * p.size() < kAgreedPointBits ? total : total - agreed_bits;
  if (bits == agreed_bits) ++bits;
  const mpz_class product = value_at_power_of_two(qs, bits) * value_at_power_of_two(gs, bits);
  return product == value_at_power_of_two(ps, bits);
}

template <class C>
std::optional<std::vector<C>> quotient_at_power_of_two(const std::vector<C>& p, const mpz_class& p_value,
                                                       const std::vector<C>& g, const mpz_class& g_value,
                                                       std::size_t bits, ValuesDivide values) {
  if (sgn(g_value) == 0) return std::nullopt;
  // The products below prove the digits whatever the division gave, so
  // the exact division serves without a test of divisibility first; where
  // the values are known to divide, the digits' values agree at 2^bits.
  mpz_class q;
  mpz_divexact(q.get_mpz_t(), p_value.get_mpz_t(), g_value.get_mpz_t());
  auto quotient = digits_at_power_of_two<C>(q, bits);
  const std::size_t agreed = values == ValuesDivide::Known ? bits : 0;
  if (!quotient || !product_is(*quotient, g, p, agreed)) return std::nullopt;
  return quotient;
}

template bool product_is(const std::vector<mpz_class>&, const std::vector<mpz_class>&, const std::vector<mpz_class>&,
                         std::size_t);
template bool product_is(const std::vector<std::int64_t>&, const std::vector<std::int64_t>&,
                         const std::vector<std::int64_t>&, std::size_t);
template std::optional<std::vector<mpz_class>> quotient_at_power_of_two(const std::vector<mpz_class>&,
                                                                        const mpz_class&,
                                                                        const std::vector<mpz_class>&,
                                                                        const mpz_class&, std::size_t, ValuesDivide);
template std::optional<std::vector<std::int64_t>> quotient_at_power_of_two(const std::vector<std::int64_t>&,
                                                                           const mpz_class&,
                                                                           const std::vector<std::int64_t>&,
                                                                           const mpz_class&, std::size_t, ValuesDivide);
template std::optional<std::vector<mpz_class>> digits_at_power_of_two(const mpz_class&, std::size_t);
template std::optional<std::vector<std::int64_t>> digits_at_power_of_two(const mpz_class&, std::size_t);

}  // namespace quorvane::polynomials
