#pragma once
#include <cstdint>
#include <optional>

#include "core/expression.hpp"
#include "core/number.hpp"

namespace quorvane::inline functions::evaluators {

// The exact integer root of n when n is a perfect square (r * r == n exactly).
std::optional<std::uint64_t> exact_integer_root(std::uint64_t n) noexcept;

// The exact square root of a number where it has one: the root of a perfect
// square (Integer, BigInteger within 64 bits, or a Rational of two perfect
// squares), a Float root, a multiple of I for a negative number; otherwise
// the unevaluated "sqrt" of the number.
Expression evaluate_sqrt_number(const Number& n);

}  // namespace quorvane::functions::evaluators
