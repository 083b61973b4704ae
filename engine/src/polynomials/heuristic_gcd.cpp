#include "polynomials/heuristic_gcd.hpp"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "core/power_of_two_digits.hpp"

namespace quorvane::inline polynomials {

namespace {

// Candidates tried, each at a ξ of twice the bits of the one before.
constexpr int kAttempts = 3;

using IntegerCoeffs = std::vector<mpz_class>;

// p over its content, with a positive leading coefficient.
IntegerCoeffs primitive_part(IntegerCoeffs p) {
  mpz_class g = 0;
  for (const mpz_class& c : p) {
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
    if (g == 1) break;
  }
  if (sgn(p.back()) < 0) g = -g;
  if (g != 1)
    for (mpz_class& c : p) mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
  return p;
}

// Whether q·g is p, read from one product of integers: at 2^bits, with
// bits past every coefficient of p and every coefficient q·g can have, the
// digits are the coefficients, so equal values are equal polynomials.
bool product_is(const IntegerCoeffs& q, const IntegerCoeffs& g, const IntegerCoeffs& p) {
  if (q.empty() || q.size() + g.size() - 1 != p.size()) return false;
  const std::size_t terms = std::min(q.size(), g.size());
  const std::size_t bits = std::max(widest_coefficient_bits(q) + widest_coefficient_bits(g) +
                                        static_cast<std::size_t>(std::bit_width(terms)),
                                    widest_coefficient_bits(p)) + 2;
  const mpz_class product = value_at_power_of_two(q, bits) * value_at_power_of_two(g, bits);
  return product == value_at_power_of_two(p, bits);
}

// Whether g divides p, with p(ξ) already known: the quotient of the values
// read back in base ξ and proven by the product.
bool divides(const IntegerCoeffs& g, const mpz_class& g_value, const IntegerCoeffs& p, const mpz_class& p_value, std::size_t bits) {
  if (!mpz_divisible_p(p_value.get_mpz_t(), g_value.get_mpz_t())) return false;
  mpz_class q;
  mpz_divexact(q.get_mpz_t(), p_value.get_mpz_t(), g_value.get_mpz_t());
  return product_is(balanced_digits(q, bits), g, p);
}

}  // namespace

std::optional<IntegerCoeffs> heuristic_gcd(const IntegerCoeffs& a_in, const IntegerCoeffs& b_in) {
  if (a_in.empty() || b_in.empty()) return std::nullopt;
  const IntegerCoeffs a = primitive_part(a_in), b = primitive_part(b_in);
  if (a.size() == 1 || b.size() == 1) return IntegerCoeffs{1};
  // ξ = 2^bits with 2^bits ≥ 4·max(‖a‖∞, ‖b‖∞) ≥ 2·min(‖a‖∞, ‖b‖∞) + 3,
  // and every coefficient below ξ/2, so the values are laid out digit by
  // digit.
  std::size_t bits = std::max(widest_coefficient_bits(a), widest_coefficient_bits(b)) + 2;
  const std::size_t longest = std::max(a.size(), b.size());
  for (int attempt = 0; attempt < kAttempts; ++attempt, bits *= 2) {
    if (bits > kMaxHeuristicGcdBits / longest) return std::nullopt;
    const mpz_class a_value = value_at_power_of_two(a, bits), b_value = value_at_power_of_two(b, bits);
    mpz_class gamma;
    mpz_gcd(gamma.get_mpz_t(), a_value.get_mpz_t(), b_value.get_mpz_t());
    IntegerCoeffs g = primitive_part(balanced_digits(gamma, bits));
    if (g.size() == 1) return g;
    if (g.size() > std::min(a.size(), b.size())) continue;
    const mpz_class g_value = value_at_power_of_two(g, bits);
    if (divides(g, g_value, a, a_value, bits) && divides(g, g_value, b, b_value, bits)) return g;
  }
  return std::nullopt;
}

}  // namespace quorvane::polynomials
