#pragma once
// Factoring: the factors that all terms of a sum share are pulled out in
// front of the sum.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Common factors and the numeric gcd of commutative sums; a common leftmost
// or rightmost factor of sums with noncommutative terms. Products, powers
// and call arguments are factored member by member.
Expression factor(const Expression& e);

// A sum written as g·(Σ term / g) with g the running gcd of its terms; a
// copy of e when the gcd is one or a term cannot be divided exactly.
Expression factor_out_gcd(const Expression& e);

}  // namespace quorvane::simplify
