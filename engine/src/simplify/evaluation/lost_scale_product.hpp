#pragma once
// Products in numeric evaluation where a value's scale was lost to the
// range of doubles.
#include <optional>
#include <span>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The IEEE product of numbers among which a Float zero, infinity or NaN
// meets an exact number beyond the doubles (its nearest double infinite, or
// zero while it is not): sin(10^-330) · 10^330 evaluates its sine to 0.0,
// exp(-800) · 10^340 likewise, ∞ · 10^-400 the other way. Each side stands
// for a value whose scale the doubles lost, so the product is what double
// arithmetic gives (NaN for 0 · ∞), never the exact factor absorbed into
// the float's zero. None for any other list, and for one holding no
// number.
std::optional<Expression> lost_scale_product(std::span<const Expression> factors);

}  // namespace quorvane::simplify
