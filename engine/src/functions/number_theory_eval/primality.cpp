/*
 * Decides primality of 64-bit integers by trial division with twelve small primes, then by
 * Miller-Rabin rounds with the same primes as bases. Products go through 128 bits before
 * reduction, so they cannot overflow.
 */
#include "functions/number_theory_eval/primality.hpp"

namespace quorvane::inline functions::numeric {

namespace {
using u128 = unsigned __int128;

std::uint64_t mul_mod(std::uint64_t a, std::uint64_t b, std::uint64_t m) noexcept {
  return static_cast<std::uint64_t>(static_cast<u128>(a) * b % m);
}

std::uint64_t pow_mod(std::uint64_t base, std::uint64_t e, std::uint64_t m) noexcept {
  std::uint64_t result = 1;
  base %= m;
  while (e > 0) {
    if (e & 1) result = mul_mod(result, base, m);
    base = mul_mod(base, base, m);
    e >>= 1;
  }
  return result;
}
}  // namespace

bool is_prime_u64(std::uint64_t n) noexcept {
  constexpr std::uint64_t kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  if (n < 2) return false;
  // Leaves n odd and above 37, so n - 1 is even and no base is 0 modulo n.
  for (std::uint64_t p : kBases) {
    if (n % p == 0) return n == p;
  }
  // Writes n - 1 as d·2^s with d odd: n = 41 would give d = 5, s = 3.
  std::uint64_t d = n - 1;
  int s = 0;
  while ((d & 1) == 0) {
    d >>= 1;
    ++s;
  }
  for (std::uint64_t a : kBases) {
    std::uint64_t x = pow_mod(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int r = 1; r < s && composite; ++r) {
      x = mul_mod(x, x, n);
      if (x == n - 1) composite = false;
    }
    if (composite) return false;
  }
  return true;
}

}  // namespace quorvane::functions::numeric
