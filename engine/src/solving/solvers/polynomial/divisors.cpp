/*
 * Factors 64-bit integers and turns the factorisation into a sorted list of divisors. Small primes
 * are divided out first; split then tests what is left for primality and breaks composites with
 * rho_factor until primes remain. positive_divisors multiplies those prime powers together.
 */
#include "solving/solvers/polynomial/divisors.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

#include "functions/number_theory_eval/primality.hpp"

namespace quorvane::inline solving {

namespace {

using u128 = unsigned __int128;

// The product is formed in 128 bits because two 64-bit factors can overflow 64; the remainder fits
// again.
std::uint64_t mul_mod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
  return static_cast<std::uint64_t>(static_cast<u128>(a) * b % m);
}

// A nontrivial factor of the odd composite n (Brent's variant of rho with
// batched gcds).
std::uint64_t rho_factor(std::uint64_t n) {
  for (std::uint64_t c = 1;; ++c) {
    const auto f = [&](std::uint64_t v) { return (mul_mod(v, v, n) + c) % n; };
    std::uint64_t y = 2, x = 2, ys = 2, q = 1, g = 1;
    constexpr std::uint64_t kBatch = 128;
    for (std::uint64_t r = 1; g == 1; r <<= 1) {
      x = y;
      for (std::uint64_t i = 0; i < r; ++i) y = f(y);
      for (std::uint64_t k = 0; k < r && g == 1; k += kBatch) {
        ys = y;
        for (std::uint64_t i = 0; i < std::min(kBatch, r - k); ++i) {
          y = f(y);
          q = mul_mod(q, x > y ? x - y : y - x, n);
        }
        g = std::gcd(q, n);
      }
    }
    // A gcd equal to n means its factors were caught together. Replaying from ys, where the last
    // batch began, may separate them; if not, the next c gives a new sequence.
    if (g == n) {
      // The batch overshot: step back one value at a time.
      do {
        ys = f(ys);
        g = std::gcd(x > ys ? x - ys : ys - x, n);
      } while (g == 1);
    }
    if (g != n) return g;
  }
}

void split(std::uint64_t n, std::map<std::uint64_t, unsigned>& primes) {
  if (n == 1) return;
  if (numeric::is_prime_u64(n)) {
    ++primes[n];
    return;
  }
  const std::uint64_t d = rho_factor(n);
  split(d, primes);
  split(n / d, primes);
}

}  // namespace

std::vector<std::pair<std::uint64_t, unsigned>> factor_u64(std::uint64_t n) {
  std::map<std::uint64_t, unsigned> primes;
  // n must be at least 1, since zero stays divisible by 2 and the loop would not end. Removing 2
  // here keeps even numbers away from rho_factor.
  for (std::uint64_t p : {2u, 3u, 5u, 7u, 11u, 13u}) {
    while (n % p == 0) {
      ++primes[p];
      n /= p;
    }
  }
  split(n, primes);
  return {primes.begin(), primes.end()};
}

std::vector<std::int64_t> positive_divisors(std::int64_t n) {
  if (n == 0 || n == std::numeric_limits<std::int64_t>::min()) return {};
  const std::uint64_t m = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
  std::vector<std::int64_t> divisors{1};
  for (const auto& [p, k] : factor_u64(m)) {
    // Only the divisors present before p are multiplied, so none repeats: for 12, {1} grows to {1,
    // 2, 4}, then 3 adds 3, 6 and 12.
    const std::size_t before = divisors.size();
    std::uint64_t power = 1;
    for (unsigned e = 1; e <= k; ++e) {
      power *= p;
      for (std::size_t i = 0; i < before; ++i) divisors.push_back(divisors[i] * static_cast<std::int64_t>(power));
    }
  }
  std::sort(divisors.begin(), divisors.end());
  return divisors;
}

}  // namespace quorvane::solving
