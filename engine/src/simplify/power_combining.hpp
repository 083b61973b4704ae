#pragma once
// Merging of factors with structurally equal bases: x·x³ becomes x⁴.
#include <span>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The exponent of merged like powers: the canonical sum of their exponents,
// with a whole rational applied as the integer it is (x^(1/2)·x^(1/2) is x).
Expression merged_exponent(std::span<const Expression> exponents);

// Numbers first, in their order; then one factor per distinct base in the
// order of first appearance, its exponents added.
std::vector<Expression> combine_like_powers(std::vector<Expression> factors);

}  // namespace quorvane::simplify
