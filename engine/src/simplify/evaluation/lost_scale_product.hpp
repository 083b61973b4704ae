#pragma once
// Products in numeric evaluation where a value's scale was lost to the
// range of doubles.
#include <optional>
#include <span>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The IEEE product of numbers among which a Float zero, infinity or NaN
// meets an exact number beyond the doubles (its nearest double infinite, or
// zero while it is not): 0.0 · 10^400, exp(-800.0) · 10^340, ∞ · 10^-400.
// Such a Float carries no magnitude left to meet the exact one, so the
// product is what double arithmetic gives (NaN for 0 · ∞), never the exact
// factor absorbed into the float's zero. Only Floats of the user's come
// here: a call of exact arguments whose Float is lost stays exact
// (simplify/lost_values.hpp), and its products go by its wide value. None
// for any other list, and for one holding no number.
std::optional<Expression> lost_scale_product(std::span<const Expression> factors);

}  // namespace quorvane::simplify
