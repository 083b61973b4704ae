#pragma once
#include <cstdint>

namespace quorvane::inline functions::numeric {

// Deterministic Miller-Rabin for every 64-bit n (the first twelve primes as
// bases); n < 2 is not prime.
bool is_prime_u64(std::uint64_t n) noexcept;

}  // namespace quorvane::functions::numeric
