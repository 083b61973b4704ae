/*
 * Grows a process-wide table of primes downward from 2^62 and hands out prefixes of it. Calls
 * share the table under its lock, so a shorter request gets the same leading primes as a longer
 * one.
 */
#include "matrices/modular/word_primes.hpp"

#include <mutex>

#include "matrices/modular/word_modulus.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// Miller–Rabin with the seven bases that decide every number below 2^64.
bool is_word_prime(u64 n) {
  // Would also reject these small primes themselves, which is harmless for candidates near 2^62.
  for (u64 small : {3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u, 41u, 43u, 47u})
    if (n % small == 0) return false;
  u64 d = n - 1;
  int s = 0;
  while (d % 2 == 0) {
    d /= 2;
    ++s;
  }
  // Montgomery products need only an odd modulus, so this works before n is known to be prime.
  const WordModulus mod(n);
  const u64 one = mod.one(), minus_one = mod.neg(one);
  for (u64 base : {2ull, 325ull, 9375ull, 28178ull, 450775ull, 9780504ull, 1795265022ull}) {
    const u64 a = mod.to_form(base % n);
    if (a == 0) continue;
    u64 x = one, power = a;
    for (u64 e = d; e != 0; e >>= 1) {
      if (e & 1) x = mod.mul(x, power);
      power = mod.mul(power, power);
    }
    if (x == one || x == minus_one) continue;
    // With n − 1 = d·2^s, squaring x up to s − 1 times must reach −1, or n is composite.
    bool composite = true;
    for (int r = 1; r < s && composite; ++r) {
      x = mod.mul(x, x);
      composite = x != minus_one;
    }
    if (composite) return false;
  }
  return true;
}

struct PrimeTable {
  std::mutex lock;
  std::vector<u64> primes;
  u64 next_candidate = (u64{1} << 62) - 1;
};

}  // namespace

std::vector<u64> word_primes(std::size_t count) {
  // Never destroyed: worker threads may still ask after static destruction.
  static PrimeTable* const table = new PrimeTable;
  const std::lock_guard<std::mutex> guard(table->lock);
  while (table->primes.size() < count) {
    while (!is_word_prime(table->next_candidate)) table->next_candidate -= 2;
    table->primes.push_back(table->next_candidate);
    table->next_candidate -= 2;
  }
  // Copied while the lock is held, since growth by another thread may move the vector's storage.
  return std::vector<u64>(table->primes.begin(), table->primes.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace quorvane::matrices
