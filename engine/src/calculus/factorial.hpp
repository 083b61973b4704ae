#pragma once
// Exact factorials for series coefficients, binomial coefficients and pole
// orders: Integer while n! fits 64 bits (n ≤ 20), BigInteger beyond.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

Expression exact_factorial(std::uint32_t n);
// The exact binomial coefficient n over k; 0 when k > n.
Expression exact_binomial(std::uint32_t n, std::uint32_t k);
// 1 / n! as an exact number.
Expression reciprocal_factorial(std::uint32_t n);

}  // namespace quorvane::calculus
