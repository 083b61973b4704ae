#pragma once
// The variant dispatch of `simplify`, for the canonical constructors that
// simplify their operands inside one simplifier call.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Expression::simplify without the entry checks (depth bound, stack, memo
// scope); only for use inside a running simplifier call.
Expression simplify_in_scope(const Expression& e);

// Whether simplify_in_scope gives e back as it is: a leaf, a number already
// in its normal kind, or a node known to be its own simplification.
bool simplifies_to_itself(const Expression& e) noexcept;

}  // namespace quorvane::simplify
