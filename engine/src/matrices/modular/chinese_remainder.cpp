/*
 * Rebuilds integers from residues by merging neighbouring moduli level by level. The constructor
 * does the work that depends on the primes alone, storing each pair's inverse, and reconstruct
 * replays the same pairing on the residues of each value. The rows of images must therefore follow
 * the order of the primes given to the constructor.
 */
#include "matrices/modular/chinese_remainder.hpp"

#include <utility>

namespace quorvane::inline matrices {

ChineseRemainder::ChineseRemainder(const std::vector<std::uint64_t>& primes) {
  std::vector<mpz_class> moduli;
  moduli.reserve(primes.size());
  for (const std::uint64_t p : primes) moduli.emplace_back(static_cast<unsigned long>(p));
  while (moduli.size() > 1) {
    std::vector<Pair> level;
    std::vector<mpz_class> up;
    for (std::size_t i = 0; i + 1 < moduli.size(); i += 2) {
      Pair pair{moduli[i], moduli[i + 1], 0};
      // The inverse exists because the primes are distinct, which makes the two moduli coprime.
      mpz_invert(pair.left_inverse.get_mpz_t(), moduli[i].get_mpz_t(), moduli[i + 1].get_mpz_t());
      up.push_back(moduli[i] * moduli[i + 1]);
      level.push_back(std::move(pair));
    }
    if (moduli.size() % 2 == 1) up.push_back(moduli.back());
    levels_.push_back(std::move(level));
    moduli = std::move(up);
  }
  modulus_ = moduli.empty() ? mpz_class(1) : moduli[0];
  mpz_fdiv_q_2exp(half_.get_mpz_t(), modulus_.get_mpz_t(), 1);
}

// With primes 3, 5, 7 and residues 2, 4, 6, the first two merge to 2 + 3·4 = 14, then 7 brings 14
// + 15·6 = 104. That passes half_ = 52, so the result is 104 − 105 = −1.
std::vector<mpz_class> ChineseRemainder::reconstruct(const std::vector<std::vector<std::uint64_t>>& images) const {
  const std::size_t count = images.empty() ? 0 : images[0].size();
  std::vector<mpz_class> out(count);
  // The values of one level: pair i of a level combines entries 2i and
  // 2i + 1 into entry i (already consumed by then), an odd last one moves
  // down beside them; the storage is reused from one result to the next.
  std::vector<mpz_class> values(images.size());
  mpz_class step;
  for (std::size_t e = 0; e < count; ++e) {
    for (std::size_t k = 0; k < images.size(); ++k) mpz_set_ui(values[k].get_mpz_t(), images[k][e]);
    std::size_t size = images.size();
    for (const std::vector<Pair>& level : levels_) {
      for (std::size_t i = 0; i < level.size(); ++i) {
        const Pair& pair = level[i];
        mpz_ptr left = values[2 * i].get_mpz_t();
        mpz_sub(step.get_mpz_t(), values[2 * i + 1].get_mpz_t(), left);
        mpz_mul(step.get_mpz_t(), step.get_mpz_t(), pair.left_inverse.get_mpz_t());
        // The difference may be negative; the floor remainder brings step into 0 to right_modulus
        // − 1, which keeps the merged value below the product of both moduli.
        mpz_fdiv_r(step.get_mpz_t(), step.get_mpz_t(), pair.right_modulus.get_mpz_t());
        mpz_addmul(left, pair.left_modulus.get_mpz_t(), step.get_mpz_t());
        if (i != 0) mpz_swap(values[i].get_mpz_t(), left);
      }
      if (size % 2 == 1) mpz_swap(values[level.size()].get_mpz_t(), values[size - 1].get_mpz_t());
      size = (size + 1) / 2;
    }
    if (size == 1) {
      if (values[0] > half_) values[0] -= modulus_;
      out[e] = values[0];
    }
  }
  return out;
}

}  // namespace quorvane::matrices
