#pragma once
// Arithmetic modulo an odd prime below 2^62 in Montgomery form: a residue
// x is held as x·2^64 mod p, so a product is reduced by two word
// multiplications instead of a division. The exact matrix kernels run one
// elimination per prime in it.
#include <cstdint>

#include <gmpxx.h>

namespace quorvane::inline matrices {

class WordModulus {
 public:
  using u64 = std::uint64_t;
  using u128 = unsigned __int128;

  // p odd, 3 ≤ p < 2^62.
  explicit WordModulus(u64 p) : p_(p) {
    u64 inverse = p;  // p·p ≡ 1 mod 8; each step doubles the correct bits
    for (int i = 0; i < 5; ++i) inverse *= 2 - p * inverse;
    minus_inverse_ = ~inverse + 1;
    const u64 r = (~p + 1) % p;  // 2^64 mod p
    r2_ = static_cast<u64>(static_cast<u128>(r) * r % p);
  }

  u64 prime() const { return p_; }
  u64 add(u64 a, u64 b) const { return a + b >= p_ ? a + b - p_ : a + b; }
  u64 sub(u64 a, u64 b) const { return a >= b ? a - b : a + p_ - b; }
  u64 neg(u64 a) const { return a == 0 ? 0 : p_ - a; }
  u64 mul(u64 a, u64 b) const { return reduce(static_cast<u128>(a) * b); }

  // A plain residue (below p) into Montgomery form and back.
  u64 to_form(u64 x) const { return mul(x, r2_); }
  u64 from_form(u64 a) const { return reduce(a); }
  u64 of(std::int64_t v) const {
    const std::int64_t r = v % static_cast<std::int64_t>(p_);
    return to_form(static_cast<u64>(r < 0 ? r + static_cast<std::int64_t>(p_) : r));
  }
  u64 of(const mpz_class& v) const { return to_form(mpz_fdiv_ui(v.get_mpz_t(), p_)); }
  u64 one() const { return to_form(1); }

  // The inverse of a nonzero residue, in Montgomery form.
  u64 inverse(u64 a) const {
    std::int64_t t = 0, next_t = 1;
    std::int64_t r = static_cast<std::int64_t>(p_), next_r = static_cast<std::int64_t>(from_form(a));
    while (next_r != 0) {
      const std::int64_t q = r / next_r;
      const std::int64_t t2 = t - q * next_t;
      t = next_t;
      next_t = t2;
      const std::int64_t r2 = r - q * next_r;
      r = next_r;
      next_r = r2;
    }
    return to_form(static_cast<u64>(t < 0 ? t + static_cast<std::int64_t>(p_) : t));
  }

 private:
  // t·2^-64 mod p for t < p·2^64.
  u64 reduce(u128 t) const {
    const u64 m = static_cast<u64>(t) * minus_inverse_;
    const u64 u = static_cast<u64>((t + static_cast<u128>(m) * p_) >> 64);
    return u >= p_ ? u - p_ : u;
  }

  u64 p_;
  u64 minus_inverse_;
  u64 r2_;
};

}  // namespace quorvane::matrices
