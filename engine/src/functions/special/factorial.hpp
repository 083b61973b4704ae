#pragma once
#include <cstdint>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline functions::evaluators {

// The exact forms that take one step per unit of the argument (factorial
// and gamma of an integer, gamma of a half-integer, digamma of an integer)
// are refused above this many steps.
inline constexpr std::int64_t kMaxExactSteps = 10000;

// n! exactly: an Integer while the product fits 64 bits, else a BigInteger;
// none above kMaxExactSteps.
std::optional<Expression> exact_factorial(std::int64_t n);

}  // namespace quorvane::functions::evaluators
