#pragma once
// What multiplying out a product or a power would build, estimated from
// its factors before any of it is built: the product of 10,000 linear
// factors is a sum of 10,001 terms whose coefficients reach 10^35,000, far
// past what one call may spend, and is refused before its first step.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Bits of the expanded form of one product or power beyond which it is
// left whole: its terms times the bits of its largest coefficient.
inline constexpr double kMaxExpandedBits = 1 << 25;

// An upper bound on the bits of e multiplied out, read from e's factors and
// their terms without looking deeper: the number of terms is at most the
// product of the factors' term counts, and at most (D + 1)^v for a total
// degree D in v atoms (symbols and any other non-number part); a
// coefficient's magnitude is at most the product of the factors'
// coefficient sums. Numbers are counted by the bits of their numerators
// and denominators.
double expanded_bits_bound(const Expression& e);

// Whether multiplying out the product or power e would pass
// kMaxExpandedBits.
inline bool exceeds_expansion_size(const Expression& e) {
  return (e.is_mul() || e.is_pow()) && expanded_bits_bound(e) > kMaxExpandedBits;
}

}  // namespace quorvane::simplify
