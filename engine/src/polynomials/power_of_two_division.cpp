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

template <class C>
bool product_is(const std::vector<C>& q, const std::vector<C>& g, const std::vector<C>& p) {
  if (q.empty() || g.empty() || q.size() + g.size() - 1 != p.size()) return false;
  const std::span<const C> qs(q), gs(g), ps(p);
  const std::size_t terms = std::min(q.size(), g.size());
  const std::size_t bits = std::max(widest_coefficient_bits(qs) + widest_coefficient_bits(gs) +
                                        static_cast<std::size_t>(std::bit_width(terms)),
                                    widest_coefficient_bits(ps)) + 2;
  const mpz_class product = value_at_power_of_two(qs, bits) * value_at_power_of_two(gs, bits);
  return product == value_at_power_of_two(ps, bits);
}

template <class C>
std::optional<std::vector<C>> quotient_at_power_of_two(const std::vector<C>& p, const mpz_class& p_value,
                                                       const std::vector<C>& g, const mpz_class& g_value,
                                                       std::size_t bits) {
  if (sgn(g_value) == 0) return std::nullopt;
  // The product below proves the digits whatever the division gave, so
  // the exact division serves without a test of divisibility first.
  mpz_class q;
  mpz_divexact(q.get_mpz_t(), p_value.get_mpz_t(), g_value.get_mpz_t());
  auto quotient = digits_at_power_of_two<C>(q, bits);
  if (!quotient || !product_is(*quotient, g, p)) return std::nullopt;
  return quotient;
}

template bool product_is(const std::vector<mpz_class>&, const std::vector<mpz_class>&, const std::vector<mpz_class>&);
template bool product_is(const std::vector<std::int64_t>&, const std::vector<std::int64_t>&,
                         const std::vector<std::int64_t>&);
template std::optional<std::vector<mpz_class>> quotient_at_power_of_two(const std::vector<mpz_class>&,
                                                                        const mpz_class&,
                                                                        const std::vector<mpz_class>&,
                                                                        const mpz_class&, std::size_t);
template std::optional<std::vector<std::int64_t>> quotient_at_power_of_two(const std::vector<std::int64_t>&,
                                                                           const mpz_class&,
                                                                           const std::vector<std::int64_t>&,
                                                                           const mpz_class&, std::size_t);
template std::optional<std::vector<mpz_class>> digits_at_power_of_two(const mpz_class&, std::size_t);
template std::optional<std::vector<std::int64_t>> digits_at_power_of_two(const mpz_class&, std::size_t);

}  // namespace quorvane::polynomials
