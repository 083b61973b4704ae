#pragma once
// Whether a run of doubles holds no infinity and no NaN, tested without a
// branch per value so that the scan runs in vector registers.
#include <bit>
#include <cstdint>
#include <span>

namespace quorvane::inline matrices {

// An exponent field of all ones (the infinities and NaNs) carries into the
// sign bit when one is added to it, every other field stays below it; the
// sums of all values are or-ed and the sign bit read once.
inline bool all_finite(std::span<const double> values) {
  constexpr std::uint64_t kExponent = 0x7ff0000000000000;
  constexpr std::uint64_t kExponentOne = std::uint64_t{1} << 52;
  std::uint64_t carries = 0;
  for (const double x : values) carries |= (std::bit_cast<std::uint64_t>(x) & kExponent) + kExponentOne;
  return (carries >> 63) == 0;
}

}  // namespace quorvane::matrices
