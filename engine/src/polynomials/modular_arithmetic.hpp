#pragma once
// Arithmetic modulo word-size primes, shared by the modular gcds: the
// primes, dense univariate polynomials of residues (constant first, no
// trailing zero) and the Chinese-remainder accumulation of images.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <gmpxx.h>

namespace quorvane::inline polynomials::modular {

using u64 = std::uint64_t;

// Arithmetic modulo a number p below 2^31 (a prime for the gcds); products stay below 2^62 and are
// reduced by Barrett's method with the precomputed floor(2^64 / p).
class Modulus {
 public:
  explicit Modulus(u64 p) : p_(p), m_(~u64{0} / p) {}
  u64 prime() const { return p_; }
  u64 reduce(u64 x) const {
    using u128 = unsigned __int128;
    const u64 q = static_cast<u64>((static_cast<u128>(x) * m_) >> 64);
    const u64 r = x - q * p_;
    return r >= p_ ? r - p_ : r;
  }
  u64 mul(u64 a, u64 b) const { return reduce(a * b); }
  u64 add(u64 a, u64 b) const { return a + b >= p_ ? a + b - p_ : a + b; }
  u64 sub(u64 a, u64 b) const { return a >= b ? a - b : a + p_ - b; }
  u64 of(std::int64_t v) const {
    const std::int64_t r = v % static_cast<std::int64_t>(p_);
    return static_cast<u64>(r < 0 ? r + static_cast<std::int64_t>(p_) : r);
  }
  u64 of(const mpz_class& v) const { return mpz_fdiv_ui(v.get_mpz_t(), p_); }
  // The inverse of a residue prime to p.
  u64 inverse(u64 a) const;

 private:
  u64 p_;
  u64 m_;
};

// How many primes the table holds; each gcd caps its own use of them.
inline constexpr std::size_t kModularPrimeCount = 256;

// The largest primes below 2^31, in decreasing order, built once.
const std::array<u64, kModularPrimeCount>& modular_primes();

using Residues = std::vector<u64>;

void trim(Residues& p);
// p divided by its leading coefficient (p not zero).
void make_monic(Residues& p, const Modulus& mod);
// The monic gcd of two non-zero polynomials.
Residues gcd_mod(Residues a, Residues b, const Modulus& mod);
// The quotient of a by the non-zero b; the remainder is dropped.
Residues quotient_mod(Residues a, const Residues& b, const Modulus& mod);
Residues product_mod(const Residues& a, const Residues& b, const Modulus& mod);
// p(x) by Horner's rule.
u64 evaluate_mod(std::span<const u64> p, u64 x, const Modulus& mod);

// The running Chinese-remainder image of a coefficient vector: the
// coefficients modulo the product M of the primes combined so far, as
// their symmetric representatives from -M/2 to M/2, so that a negative
// coefficient is stable once M passes twice its magnitude.
struct CrtAccumulator {
  std::vector<mpz_class> coeffs;
  mpz_class modulus;

  // Combines the image h modulo another prime (of the same length as the
  // earlier images); true when no coefficient changed.
  bool combine(const Residues& h, const Modulus& mod);

 private:
  void make_symmetric();
};

}  // namespace quorvane::polynomials::modular
