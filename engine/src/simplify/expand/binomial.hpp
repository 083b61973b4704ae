#pragma once
// The binomial expansion of (a + b)^n.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Commutative operands are expanded by binomial coefficients up to this
// power; above it the power stays.
inline constexpr std::uint32_t kMaxBinomialCoefficientPower = 5;
// Noncommutative operands are multiplied out into 2^n ordered products up to
// this power; above it the power of the sum stays unexpanded.
inline constexpr std::uint32_t kMaxNoncommutativeBinomialPower = 12;

// (a + b)^n: 1 for n = 0, a + b for n = 1, the binomial sum for small n.
Expression expand_binomial(const Expression& a, const Expression& b, std::uint32_t n);

}  // namespace quorvane::simplify
