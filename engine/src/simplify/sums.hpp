#pragma once
// The canonical sum: flattening, one numeric total, like terms combined by
// their coefficients, sin²+cos² pairs replaced by 1, and the canonical order
// when every term commutes.
#include <span>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

Expression simplify_addition(std::span<const Expression> terms);
// The same, taking the terms.
Expression simplify_addition(std::vector<Expression>&& terms);

// A summand that the canonical sum takes apart while flattening: a sum, or
// a product of two factors, a number and a sum, which it distributes.
bool flattens_in_sum(const Expression& summand);

}  // namespace quorvane::simplify
