#pragma once
// Coefficient arithmetic of the Gröbner kernel done inline on GMP integers
// whose value lies below 2^62 in size, the common case early in a
// computation: a product of two such values, and a difference of two such
// products, fit a signed 128-bit integer, and the result is written back
// into the GMP integer directly. Larger values take GMP's own functions;
// either way the value is the same.
#include <cstdint>
#include <cstdlib>

#include <gmp.h>

namespace quorvane::inline polynomials::groebner {

static_assert(GMP_NUMB_BITS == 64 && GMP_NAIL_BITS == 0, "limbs of 64 bits without nails");

// Whether x lies in (-2^62, 2^62).
[[gnu::always_inline]] inline bool is_small(mpz_srcptr x) noexcept {
  return x->_mp_size == 0 || (std::abs(x->_mp_size) == 1 && (x->_mp_d[0] >> 62) == 0);
}

// The value of a small x.
[[gnu::always_inline]] inline std::int64_t small_value(mpz_srcptr x) noexcept {
  if (x->_mp_size == 0) return 0;
  const auto magnitude = static_cast<std::int64_t>(x->_mp_d[0]);
  return x->_mp_size < 0 ? -magnitude : magnitude;
}

// target = v, for |v| < 2^127.
inline void set_wide(mpz_ptr target, __int128 v) {
  if (v == 0) {
    target->_mp_size = 0;
    return;
  }
  const bool negative = v < 0;
  const auto magnitude = static_cast<unsigned __int128>(negative ? -v : v);
  const auto low = static_cast<mp_limb_t>(magnitude);
  const auto high = static_cast<mp_limb_t>(magnitude >> 64);
  const int limbs = high != 0 ? 2 : 1;
  if (target->_mp_alloc < limbs) mpz_realloc2(target, 2 * GMP_NUMB_BITS);
  target->_mp_d[0] = low;
  if (high != 0) target->_mp_d[1] = high;
  target->_mp_size = negative ? -limbs : limbs;
}

// target = a·b.
[[gnu::always_inline]] inline void multiply(mpz_ptr target, mpz_srcptr a, mpz_srcptr b) {
  if (is_small(a) && is_small(b))
    set_wide(target, static_cast<__int128>(small_value(a)) * small_value(b));
  else
    mpz_mul(target, a, b);
}

// target = -(a·b).
[[gnu::always_inline]] inline void multiply_negated(mpz_ptr target, mpz_srcptr a, mpz_srcptr b) {
  if (is_small(a) && is_small(b)) {
    set_wide(target, -(static_cast<__int128>(small_value(a)) * small_value(b)));
  } else {
    mpz_mul(target, a, b);
    mpz_neg(target, target);
  }
}

}  // namespace quorvane::polynomials::groebner
