#pragma once
#include <cstdint>
#include <string_view>

#include <gmp.h>

namespace quorvane::inline core {

// Deterministic hash helpers for structural hashes of expressions.
inline std::uint64_t hash_mix(std::uint64_t seed, std::uint64_t value) noexcept {
  std::uint64_t x = seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return x;
}

inline std::uint64_t hash_text(std::string_view text) noexcept {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

// Reads GMP's record in place: the limbs without a call for each.
inline std::uint64_t hash_mpz(mpz_srcptr v) noexcept {
  std::uint64_t h = static_cast<std::uint64_t>(mpz_sgn(v)) + 7;
  const int size = v->_mp_size;
  const std::size_t n = size < 0 ? 0 - static_cast<std::size_t>(size) : static_cast<std::size_t>(size);
  const mp_limb_t* limbs = v->_mp_d;
  for (std::size_t i = 0; i < n; ++i) h = hash_mix(h, limbs[i]);
  return h;
}

}  // namespace quorvane::core
