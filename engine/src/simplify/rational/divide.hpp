#pragma once
// Exact quotients of expressions where a simple rule gives one.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Two Integers: the reduced fraction (the dividend for a zero divisor);
// equal expressions: 1; a product holding the divisor: the product without
// it. Otherwise the dividend unchanged.
Expression divide_expressions(const Expression& dividend, const Expression& divisor);

// The quotient where one of the rules above gives it exactly; nothing when
// none applies (a zero Integer divisor included).
std::optional<Expression> exact_division(const Expression& dividend, const Expression& divisor);

}  // namespace quorvane::simplify
