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

namespace quorvane {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Arithmetic modulo a prime p below 2^31; products stay below 2^62 and are
// reduced by Barrett's method with the precomputed floor(2^64 / p).
class Modulus {
 public:
  explicit Modulus(u64 p) : p_(p), m_(~u64{0} / p) {}
  u64 prime() const { return p_; }
  u64 reduce(u64 x) const {
    const u64 q = static_cast<u64>((static_cast<u128>(x) * m_) >> 64);
    const u64 r = x - q * p_;
    return r >= p_ ? r - p_ : r;
  }
  u64 mul(u64 a, u64 b) const { return reduce(a * b); }
  u64 sub(u64 a, u64 b) const { return a >= b ? a - b : a + p_ - b; }
  u64 of(std::int64_t v) const {
    const std::int64_t r = v % static_cast<std::int64_t>(p_);
    return static_cast<u64>(r < 0 ? r + static_cast<std::int64_t>(p_) : r);
  }
  u64 inverse(u64 a) const {
    std::int64_t t = 0, new_t = 1;
    std::int64_t r = static_cast<std::int64_t>(p_), new_r = static_cast<std::int64_t>(a);
    while (new_r != 0) {
      const std::int64_t q = r / new_r;
      t = std::exchange(new_t, t - q * new_t);
      r = std::exchange(new_r, r - q * new_r);
    }
    return t < 0 ? static_cast<u64>(t + static_cast<std::int64_t>(p_)) : static_cast<u64>(t);
  }

 private:
  u64 p_;
  u64 m_;
};

bool is_prime(u64 n) {
  if (n < 2) return false;
  for (u64 d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// The largest primes below 2^31, built once.
const std::array<u64, kMaxModularGcdPrimes>& primes() {
  static const auto table = [] {
    std::array<u64, kMaxModularGcdPrimes> out{};
    u64 candidate = (u64{1} << 31) - 1;
    for (auto& p : out) {
      while (!is_prime(candidate)) candidate -= 2;
      p = candidate;
      candidate -= 2;
    }
    return out;
  }();
  return table;
}

using Residues = std::vector<u64>;

void trim(Residues& p) {
  while (!p.empty() && p.back() == 0) p.pop_back();
}

// r <- r mod b for monic b, in place.
void reduce_by_monic(Residues& r, const Residues& b, const Modulus& mod) {
  const std::size_t db = b.size() - 1;
  while (r.size() >= b.size()) {
    const u64 c = r.back();
    const std::size_t shift = r.size() - b.size();
    if (c != 0) {
      for (std::size_t j = 0; j < db; ++j) r[shift + j] = mod.sub(r[shift + j], mod.mul(c, b[j]));
    }
    r.pop_back();
  }
  trim(r);
}

void make_monic(Residues& p, const Modulus& mod) {
  const u64 inv = mod.inverse(p.back());
  for (auto& c : p) c = mod.mul(c, inv);
}

// The monic gcd of two polynomials modulo p (both non-zero).
Residues gcd_mod(Residues a, Residues b, const Modulus& mod) {
  if (a.size() < b.size()) std::swap(a, b);
  make_monic(b, mod);
  while (true) {
    reduce_by_monic(a, b, mod);
    if (a.empty()) return b;
    make_monic(a, mod);
    std::swap(a, b);
  }
}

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

// The running Chinese-remainder image: coefficients modulo M.
struct Accumulator {
  std::vector<mpz_class> coeffs;
  mpz_class modulus;

  // Combines the image h modulo p; true when no coefficient changed (the
  // symmetric representatives are stable).
  bool combine(const Residues& h, const Modulus& mod) {
    if (coeffs.empty()) {
      coeffs.resize(h.size());
      for (std::size_t i = 0; i < h.size(); ++i) coeffs[i] = static_cast<unsigned long>(h[i]);
      modulus = static_cast<unsigned long>(mod.prime());
      return false;
    }
    const u64 m_inv = mod.inverse(mpz_fdiv_ui(modulus.get_mpz_t(), mod.prime()));
    bool stable = true;
    for (std::size_t i = 0; i < h.size(); ++i) {
      const u64 current = mpz_fdiv_ui(coeffs[i].get_mpz_t(), mod.prime());
      if (current == h[i]) continue;
      stable = false;
      const u64 t = mod.mul(mod.sub(h[i], current), m_inv);
      coeffs[i] += modulus * static_cast<unsigned long>(t);
    }
    modulus *= static_cast<unsigned long>(mod.prime());
    return stable;
  }

  // The symmetric representatives made primitive with a positive leading
  // coefficient; none when one does not fit 64 bits.
  std::optional<std::vector<std::int64_t>> candidate() const {
    const mpz_class half = modulus / 2;
    std::vector<std::int64_t> out(coeffs.size());
    for (std::size_t i = 0; i < coeffs.size(); ++i) {
      mpz_class c = coeffs[i] > half ? mpz_class(coeffs[i] - modulus) : coeffs[i];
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
  for (u64 p : primes()) {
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
