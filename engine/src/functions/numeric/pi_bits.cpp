#include "functions/numeric/pi_bits.hpp"

#include <algorithm>
#include <mutex>

namespace quorvane::inline functions::numeric {

namespace {

// Guard bits below the asked precision: each of the series' terms is
// truncated once, and there are fewer than 2^17 of them.
constexpr std::uint64_t kGuardBits = 32;

// arctan(1/n)·2^scale, short of the true value by less than the number of
// terms (each truncated term loses under one unit).
mpz_class arctan_inverse(unsigned long n, std::uint64_t scale) {
  mpz_class power = 1;
  power <<= scale;
  power /= n;  // 2^scale / n^(2k+1)
  mpz_class sum = power, term;
  const unsigned long n_squared = n * n;
  for (unsigned long k = 1; power != 0; ++k) {
    mpz_tdiv_q_ui(power.get_mpz_t(), power.get_mpz_t(), n_squared);
    mpz_tdiv_q_ui(term.get_mpz_t(), power.get_mpz_t(), 2 * k + 1);
    if (k % 2 == 1) sum -= term;
    else sum += term;
  }
  return sum;
}

mpz_class machin_pi(std::uint64_t bits) {
  const std::uint64_t scale = bits + kGuardBits;
  mpz_class pi = 16 * arctan_inverse(5, scale) - 4 * arctan_inverse(239, scale);
  // The error, under 2^18 units, lies far below the
  // guard bits; a result that still lands one unit low is allowed.
  pi >>= kGuardBits;
  return pi;
}

// The digits at the largest precision computed so far; never freed.
struct PiCache {
  std::mutex lock;
  std::uint64_t bits = 0;
  mpz_class value = 3;
};

PiCache& cache() {
  static PiCache* const c = new PiCache;
  return *c;
}

}  // namespace

mpz_class pi_bits(std::uint64_t bits) {
  bits = std::min(bits, kMaxPiBits);
  PiCache& c = cache();
  std::lock_guard<std::mutex> guard(c.lock);
  if (c.bits < bits) {
    // Growing in steps of at least a doubling keeps the work of a rising
    // sequence of precisions within twice that of the last.
    const std::uint64_t target = std::min(kMaxPiBits, std::max(bits, 2 * c.bits));
    c.value = machin_pi(target);
    c.bits = target;
  }
  mpz_class out = c.value;
  out >>= c.bits - bits;
  return out;
}

}  // namespace quorvane::functions::numeric
