#include "polynomials/heuristic_gcd.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <span>
#include <utility>

#include "core/power_of_two_digits.hpp"
#include "polynomials/power_of_two_division.hpp"

namespace quorvane::inline polynomials {

namespace {

// Candidates tried, each at a ξ of twice the bits of the one before.
constexpr int kAttempts = 3;

template <class C>
using CoeffList = std::vector<C>;

bool negative(const mpz_class& c) { return sgn(c) < 0; }
bool negative(std::int64_t c) { return c < 0; }

// The content of p with the sign of its leading coefficient.
mpz_class signed_content(const CoeffList<mpz_class>& p) {
  mpz_class g = 0;
  for (const mpz_class& c : p) {
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
    if (g == 1) break;
  }
  return negative(p.back()) ? mpz_class(-g) : g;
}
// Every coefficient is above -2^63, so the magnitudes fit.
std::int64_t signed_content(const CoeffList<std::int64_t>& p) {
  std::int64_t g = 0;
  for (const std::int64_t c : p) {
    g = std::gcd(g, c);
    if (g == 1) break;
  }
  return negative(p.back()) ? -g : g;
}

// ‖p‖∞, the largest magnitude of a coefficient.
mpz_class norm(const CoeffList<mpz_class>& p) {
  const mpz_class* largest = &p.front();
  for (const mpz_class& c : p)
    if (mpz_cmpabs(c.get_mpz_t(), largest->get_mpz_t()) > 0) largest = &c;
  return abs(*largest);
}
mpz_class norm(const CoeffList<std::int64_t>& p) {
  std::int64_t largest = 0;
  for (const std::int64_t c : p) largest = std::max(largest, c < 0 ? -c : c);
  return mpz_class(static_cast<long>(largest));
}

void divide_exactly(mpz_class& c, const mpz_class& by) { mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), by.get_mpz_t()); }
void divide_exactly(std::int64_t& c, std::int64_t by) { c /= by; }

// p over its content, with a positive leading coefficient: p itself when
// it is so already, else the new list in `storage`.
template <class C>
const CoeffList<C>& primitive(const CoeffList<C>& p, CoeffList<C>& storage) {
  const C g = signed_content(p);
  if (g == 1) return p;
  storage = p;
  for (C& c : storage) divide_exactly(c, g);
  return storage;
}
template <class C>
CoeffList<C> primitive(CoeffList<C> p) {
  CoeffList<C> storage;
  if (&primitive(p, storage) == &p) return p;
  return storage;
}

template <class C>
std::optional<CoeffList<C>> heuristic_gcd_of(const CoeffList<C>& a_in, const CoeffList<C>& b_in) {
  if (a_in.empty() || b_in.empty()) return std::nullopt;
  CoeffList<C> a_storage, b_storage;
  const CoeffList<C>& a = primitive(a_in, a_storage);
  const CoeffList<C>& b = primitive(b_in, b_storage);
  if (a.size() == 1 || b.size() == 1) return CoeffList<C>{C(1)};
  // ξ = 2^bits, the least power of two with ξ ≥ 2·min(‖a‖∞, ‖b‖∞) + 3
  // that passes every coefficient of both, so that the values are laid out
  // digit by digit.
  const mpz_class least = 2 * std::min(norm(a), norm(b)) + 2;
  std::size_t bits = std::max(std::max(widest_coefficient_bits(std::span<const C>(a)),
                                       widest_coefficient_bits(std::span<const C>(b))) + 1,
                              mpz_sizeinbase(least.get_mpz_t(), 2));
  const std::size_t longest = std::max(a.size(), b.size());
  for (int attempt = 0; attempt < kAttempts; ++attempt, bits *= 2) {
    if (bits > kMaxHeuristicGcdBits / longest) return std::nullopt;
    const mpz_class a_value = value_at_power_of_two(std::span<const C>(a), bits);
    const mpz_class b_value = value_at_power_of_two(std::span<const C>(b), bits);
    mpz_class gamma;
    mpz_gcd(gamma.get_mpz_t(), a_value.get_mpz_t(), b_value.get_mpz_t());
    auto digits = digits_at_power_of_two<C>(gamma, bits);
    if (!digits) return std::nullopt;
    CoeffList<C> g = primitive(std::move(*digits));
    if (g.size() == 1) return g;
    if (g.size() > std::min(a.size(), b.size())) continue;
    const mpz_class g_value = value_at_power_of_two(std::span<const C>(g), bits);
    if (quotient_at_power_of_two(a, a_value, g, g_value, bits) && quotient_at_power_of_two(b, b_value, g, g_value, bits))
      return g;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<mpz_class>> heuristic_gcd(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b) {
  return heuristic_gcd_of(a, b);
}

std::optional<std::vector<std::int64_t>> heuristic_gcd(const std::vector<std::int64_t>& a,
                                                       const std::vector<std::int64_t>& b) {
  const auto lowest = [](const std::vector<std::int64_t>& p) {
    return std::find(p.begin(), p.end(), std::numeric_limits<std::int64_t>::min()) != p.end();
  };
  if (lowest(a) || lowest(b)) return std::nullopt;
  return heuristic_gcd_of(a, b);
}

}  // namespace quorvane::polynomials
