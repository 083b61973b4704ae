#pragma once
// Merging of factors with structurally equal bases: x·x³ becomes x⁴; and
// exponentials of opposite exact arguments, whose product is 1.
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

// Removes the pairs exp(a)·exp(-a) of an exact number a, whose product is
// 1. Exponentials of exact numbers stand as calls where their value lies
// beyond the doubles (exp(800)), and there such a pair is one a Float
// value would turn into NaN or 0/0; the others stay in their order.
void cancel_reciprocal_exponentials(std::vector<Expression>& factors);

}  // namespace quorvane::simplify
