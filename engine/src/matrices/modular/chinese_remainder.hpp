#pragma once
// Integers from their residues modulo many word-size primes, by a product
// tree: two halves' values v (mod M) and w (mod N) combine into
// v + M·((w − v)·M⁻¹ mod N), so a value from k primes costs O(k log k)
// word operations beyond the multiplications, whatever k is.
#include <cstdint>
#include <vector>

#include <gmpxx.h>

namespace quorvane::inline matrices {

class ChineseRemainder {
 public:
  // Distinct primes.
  explicit ChineseRemainder(const std::vector<std::uint64_t>& primes);

  // images[k][e]: value e modulo primes[k] (plain residues, not Montgomery
  // form). Each value comes back as the representative of least magnitude
  // modulo the product of the primes (ties to the positive side).
  std::vector<mpz_class> reconstruct(const std::vector<std::vector<std::uint64_t>>& images) const;

 private:
  struct Pair {
    mpz_class left_modulus, right_modulus, left_inverse;  // left_modulus⁻¹ mod right_modulus
  };
  // levels_[l] pairs the moduli of level l two by two; an odd last one
  // passes up unchanged.
  std::vector<std::vector<Pair>> levels_;
  mpz_class modulus_, half_;
};

}  // namespace quorvane::matrices
