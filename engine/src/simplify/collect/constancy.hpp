#pragma once
// Whether an expression holds no variable.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// True for numbers and constants, and for sums, products, powers, calls,
// method calls, complex values and intervals built only from constant parts;
// false for symbols, sets, matrices, relations, piecewise and calculus nodes.
bool is_constant(const Expression& e);

}  // namespace quorvane::simplify
