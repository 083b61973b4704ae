#include "core/polynomial/modular_gcd.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

#include <gmpxx.h>

#include "core/polynomial/coefficient_ops.hpp"
#include "core/polynomial/modular_arithmetic.hpp"

namespace quorvane {

namespace {

using namespace modular;

Residues image(const std::vector<std::int64_t>& p, const Modulus& mod) {
  Residues out(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) out[i] = mod.of(p[i]);
  return out;
}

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

// The running Chinese-remainder image, read back as a 64-bit candidate.
struct Accumulator : CrtAccumulator {
  // The symmetric representatives made primitive with a positive leading
  // coefficient; none when one does not fit 64 bits.
  std::optional<std::vector<std::int64_t>> candidate() const {
    std::vector<std::int64_t> out(coeffs.size());
    for (std::size_t i = 0; i < coeffs.size(); ++i) {
      const mpz_class c = symmetric(i);
      if (!c.fits_slong_p()) return std::nullopt;
      out[i] = c.get_si();
    }
    if (!make_primitive(out)) return std::nullopt;
    if (out.back() < 0)
      for (auto& c : out) c = -c;
    return out;
  }
};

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

}  // namespace

std::optional<IntPoly> modular_gcd(const IntPoly& a_in, const IntPoly& b_in) {
  if (a_in.is_zero() || b_in.is_zero()) return std::nullopt;
  std::vector<std::int64_t> a = a_in.coeffs, b = b_in.coeffs;
  if (!make_primitive(a) || !make_primitive(b)) return std::nullopt;
  if (a.size() == 1 || b.size() == 1) return IntPoly{{1}};
  const std::int64_t gamma = std::gcd(a.back(), b.back());
  // A valid gcd scaled to leading coefficient gamma has coefficients below
  // 2^63 · gamma; past twice that, failures mean the gcd does not fit.
  const std::size_t enough_bits = 64 + static_cast<std::size_t>(std::bit_width(static_cast<u64>(gamma))) + 2;

  std::size_t best_degree = std::min(a.size(), b.size());
  Accumulator acc;
  for (u64 p : modular_primes()) {
    const Modulus mod(p);
    if (mod.of(a.back()) == 0 || mod.of(b.back()) == 0) continue;
    Residues h = gcd_mod(image(a, mod), image(b, mod), mod);
    const std::size_t degree = h.size() - 1;
    if (degree == 0) return IntPoly{{1}};
    if (degree > best_degree) continue;  // unlucky prime
    if (degree < best_degree) {
      best_degree = degree;
      acc = Accumulator{};
    }
    const u64 g = mod.of(gamma);
    for (auto& c : h) c = mod.mul(c, g);
    const bool stable = acc.combine(h, mod);
    const bool first = mpz_cmp_ui(acc.modulus.get_mpz_t(), static_cast<unsigned long>(p)) == 0;
    if (first || stable) {
      if (auto candidate = acc.candidate(); candidate && divides_both(*candidate, a, b))
        return IntPoly{std::move(*candidate)};
    }
    if (mpz_sizeinbase(acc.modulus.get_mpz_t(), 2) > enough_bits && stable) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace quorvane
