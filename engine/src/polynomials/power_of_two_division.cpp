#include "polynomials/power_of_two_division.hpp"

#include <algorithm>
#include <bit>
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
  const std::size_t terms = std::min(q.size(), g.size());
  // ‖q·g‖∞ ≤ ‖q‖∞·‖g‖∞·terms: a p wider than that is no product of the
  // two, which the widths show before any value is made.
  const std::size_t product_bits = widest_coefficient_bits(qs) + widest_coefficient_bits(gs) +
                                   static_cast<std::size_t>(std::bit_width(terms));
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
