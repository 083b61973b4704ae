#pragma once
// π in fixed point to any number of bits, by Machin's formula
// π = 16·arctan(1/5) − 4·arctan(1/239) in GMP integers. The digits are
// computed once per process at the largest precision asked so far and
// shared by every thread; a smaller precision is read off them.
#include <cstdint>

#include <gmpxx.h>

namespace quorvane::inline functions::numeric {

// The largest precision pi_bits serves: 2^18 bits, about 79,000 decimal
// digits (a fraction of a second of work the first time).
inline constexpr std::uint64_t kMaxPiBits = std::uint64_t{1} << 18;

// floor(π·2^bits) or one less, for 0 ≤ bits ≤ kMaxPiBits.
mpz_class pi_bits(std::uint64_t bits);

}  // namespace quorvane::functions::numeric
