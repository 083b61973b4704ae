#include "polynomials/modular_gcd.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>
#include <utility>

#include <gmpxx.h>

#include "core/power_of_two_digits.hpp"
#include "polynomials/coefficient_ops.hpp"
#include "polynomials/modular_arithmetic.hpp"
#include "polynomials/poly.hpp"
#include "polynomials/power_of_two_division.hpp"

namespace quorvane::inline polynomials {

namespace {

using namespace modular;

template <class C>
Residues image(const std::vector<C>& p, const Modulus& mod) {
  Residues out(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) out[i] = mod.of(p[i]);
  return out;
}

mpz_class magnitude(std::int64_t v) { return abs(mpz_class(static_cast<long>(v))); }
mpz_class magnitude(const mpz_class& v) { return abs(v); }

// Divides p by its content; false when a coefficient is -2^63.
bool make_primitive(std::vector<std::int64_t>& p) {
  std::int64_t g = 0;
  for (std::int64_t c : p) {
    if (c == std::numeric_limits<std::int64_t>::min()) return false;
    g = std::gcd(g, c);
  }
  if (g > 1)
    for (auto& c : p) c /= g;
  return true;
}
bool make_primitive(std::vector<mpz_class>& p) {
  mpz_class g = 0;
  for (const auto& c : p) {
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
    if (g == 1) return true;
  }
  if (g > 1)
    for (auto& c : p) mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
  return true;
}

// Bits of a bound on ‖p‖₂: √n · max |c|.
std::size_t norm_bits(const std::vector<mpz_class>& p) {
  std::size_t widest = 0;
  for (const auto& c : p) widest = std::max(widest, mpz_sizeinbase(c.get_mpz_t(), 2));
  return widest + static_cast<std::size_t>(std::bit_width(p.size()));
}

// Bits that the modulus must pass before a candidate that does not divide
// both operands proves that no gcd fits the coefficient type. A 64-bit gcd
// scaled to leading coefficient gamma lies below 2^63 · gamma; over big
// integers the Landau–Mignotte bound on a factor of p of degree d,
// gamma · 2^d · ‖p‖₂, holds, for the smaller of the two operands.
std::size_t enough_bits(const std::vector<std::int64_t>&, const std::vector<std::int64_t>&, const mpz_class& gamma,
                        std::size_t) {
  return 64 + mpz_sizeinbase(gamma.get_mpz_t(), 2) + 2;
}
std::size_t enough_bits(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b, const mpz_class& gamma,
                        std::size_t degree) {
  return mpz_sizeinbase(gamma.get_mpz_t(), 2) + degree + std::min(norm_bits(a), norm_bits(b)) + 2;
}

// The candidate in the coefficient type, primitive with a positive leading
// coefficient; none when a coefficient does not fit.
std::optional<std::vector<std::int64_t>> narrowed(std::vector<mpz_class> wide, std::int64_t) {
  std::vector<std::int64_t> out(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    if (!wide[i].fits_slong_p()) return std::nullopt;
    out[i] = wide[i].get_si();
  }
  if (!make_primitive(out)) return std::nullopt;
  if (out.back() < 0)
    for (auto& c : out) c = -c;
  return out;
}
std::optional<std::vector<mpz_class>> narrowed(std::vector<mpz_class> wide, const mpz_class&) {
  make_primitive(wide);
  if (sgn(wide.back()) < 0)
    for (auto& c : wide) c = -c;
  return wide;
}

bool divides_both(const std::vector<std::int64_t>& g, const std::vector<std::int64_t>& a,
                  const std::vector<std::int64_t>& b) {
  using namespace coefficient_ops;
  auto divides = [&](const std::vector<std::int64_t>& p) {
    Coeffs<CheckedInt64> q;
    if (exact_quotient<CheckedInt64>(p, g, q)) return true;
    // A failed narrow run may be an overflow: decide exactly.
    Coeffs<BigInt> wide_p(p.begin(), p.end()), wide_g(g.begin(), g.end()), wide_q;
    return exact_quotient<BigInt>(wide_p, wide_g, wide_q);
  };
  return divides(a) && divides(b);
}
// True when g divides p exactly, by long division in place. A quotient
// coefficient past the Landau–Mignotte bound of p's factors ends it, so a
// wrong candidate cannot make the numbers grow.
bool divides_exactly(const std::vector<mpz_class>& p, const std::vector<mpz_class>& g) {
  if (p.size() < g.size()) return false;
  if (sgn(g[0]) != 0 && !mpz_divisible_p(p[0].get_mpz_t(), g[0].get_mpz_t())) return false;
  const std::size_t cap = p.size() + norm_bits(p) + 1;
  const std::size_t dg = g.size() - 1;
  std::vector<mpz_class> r = p;
  mpz_class q;
  for (std::size_t k = p.size() - g.size() + 1; k-- > 0;) {
    const mpz_class& top = r[k + dg];
    if (sgn(top) == 0) continue;
    if (!mpz_divisible_p(top.get_mpz_t(), g.back().get_mpz_t())) return false;
    mpz_divexact(q.get_mpz_t(), top.get_mpz_t(), g.back().get_mpz_t());
    if (mpz_sizeinbase(q.get_mpz_t(), 2) > cap) return false;
    for (std::size_t j = 0; j <= dg; ++j) mpz_submul(r[k + j].get_mpz_t(), q.get_mpz_t(), g[j].get_mpz_t());
  }
  return std::all_of(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(dg), [](const mpz_class& c) { return sgn(c) == 0; });
}

// The bits of ξ at which a trial division of p by g starts: two past p's
// coefficients and the bits of its length, so that a quotient as wide as p
// reads back.
std::size_t division_bits(const std::vector<mpz_class>& p, const std::vector<mpz_class>& g) {
  return std::max(widest_coefficient_bits(std::span<const mpz_class>(p)),
                  widest_coefficient_bits(std::span<const mpz_class>(g))) +
         static_cast<std::size_t>(std::bit_width(p.size())) + 2;
}

// True when g divides p exactly, by the values at a power of two: at
// division_bits, then twice that. False as well when the values would pass
// kMaxDivisionValueBits.
bool divides_at_power_of_two(const std::vector<mpz_class>& p, const std::vector<mpz_class>& g) {
  if (p.size() < g.size()) return false;
  const std::span<const mpz_class> ps(p), gs(g);
  std::size_t bits = division_bits(p, g);
  for (int attempt = 0; attempt < 2; ++attempt, bits *= 2) {
    if (bits > kMaxDivisionValueBits / p.size()) return false;
    if (quotient_at_power_of_two(p, value_at_power_of_two(ps, bits), g, value_at_power_of_two(gs, bits), bits))
      return true;
  }
  return false;
}

// Long division up to the remainder sequences' degree, the values at a
// power of two past it.
bool divides_both(const std::vector<mpz_class>& g, const std::vector<mpz_class>& a, const std::vector<mpz_class>& b) {
  const auto divides = [&](const std::vector<mpz_class>& p) {
    if (p.size() > static_cast<std::size_t>(kMaxDensePolyDegree) + 1) return divides_at_power_of_two(p, g);
    return divides_exactly(p, g);
  };
  return divides(a) && divides(b);
}

// The kernel over either coefficient type C: images modulo the primes,
// unlucky primes dropped, the Chinese-remainder image tried whenever it is
// stable.
template <class C>
std::optional<std::vector<C>> modular_gcd_of(std::vector<C> a, std::vector<C> b, std::size_t max_primes) {
  if (a.empty() || b.empty()) return std::nullopt;
  if (!make_primitive(a) || !make_primitive(b)) return std::nullopt;
  if (a.size() == 1 || b.size() == 1) return std::vector<C>{C(1)};
  mpz_class gamma;
  mpz_gcd(gamma.get_mpz_t(), magnitude(a.back()).get_mpz_t(), magnitude(b.back()).get_mpz_t());

  std::size_t best_degree = std::min(a.size(), b.size());
  std::size_t bound = enough_bits(a, b, gamma, best_degree);
  CrtAccumulator acc;
  for (std::size_t k = 0; k < max_primes; ++k) {
    const Modulus mod(modular_primes()[k]);
    if (mod.of(a.back()) == 0 || mod.of(b.back()) == 0) continue;
    Residues h = gcd_mod(image(a, mod), image(b, mod), mod);
    const std::size_t degree = h.size() - 1;
    if (degree == 0) return std::vector<C>{C(1)};
    if (degree > best_degree) continue;  // unlucky prime
    if (degree < best_degree) {
      best_degree = degree;
      bound = enough_bits(a, b, gamma, degree);
      acc = CrtAccumulator{};
    }
    const u64 g = mod.of(gamma);
    for (auto& c : h) c = mod.mul(c, g);
    const bool stable = acc.combine(h, mod);
    const bool first = mpz_cmp_ui(acc.modulus.get_mpz_t(), static_cast<unsigned long>(mod.prime())) == 0;
    if (first || stable) {
      if (auto candidate = narrowed(acc.coeffs, C{}); candidate && divides_both(*candidate, a, b))
        return candidate;
    }
    if (mpz_sizeinbase(acc.modulus.get_mpz_t(), 2) > bound && stable) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<IntPoly> modular_gcd(const IntPoly& a, const IntPoly& b) {
  auto g = modular_gcd_of(a.coeffs, b.coeffs, kMaxModularGcdPrimes);
  if (!g) return std::nullopt;
  return IntPoly{std::move(*g)};
}

std::optional<std::vector<mpz_class>> modular_gcd(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b) {
  return modular_gcd_of(a, b, kMaxBigModularGcdPrimes);
}

std::optional<std::vector<mpz_class>> bounded_modular_gcd(const std::vector<mpz_class>& a,
                                                          const std::vector<mpz_class>& b) {
  if (a.empty() || b.empty()) return std::nullopt;
  // No candidate could be proven where the values of the trial divisions
  // pass their bound.
  for (const auto* p : {&a, &b})
    if (division_bits(*p, {}) > kMaxDivisionValueBits / p->size()) return std::nullopt;
  // Each prime takes a remainder sequence of about (deg a + 1)·(deg b + 1)
  // products and the images of the coefficients, a product a word; the
  // Chinese remaindering and the trial divisions far less.
  const auto words = [](const std::vector<mpz_class>& p) {
    return p.size() * (1 + widest_coefficient_bits(std::span<const mpz_class>(p)) / GMP_NUMB_BITS);
  };
  const std::uint64_t per_prime = static_cast<std::uint64_t>(a.size()) * b.size() + words(a) + words(b);
  const std::uint64_t primes = std::min<std::uint64_t>(kMaxBigModularGcdPrimes, kMaxModularGcdWork / per_prime);
  if (primes == 0) return std::nullopt;
  return modular_gcd_of(a, b, static_cast<std::size_t>(primes));
}

}  // namespace quorvane::polynomials
