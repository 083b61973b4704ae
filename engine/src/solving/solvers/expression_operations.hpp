#pragma once
// Operations on expressions that the equation solvers share: the terms of a
// nested sum, negation, and the well-formedness test of a tree.
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline solving {

// Rows and columns a matrix may have to count as well formed.
inline constexpr std::uint64_t kMaxValidMatrixSide = 1000;

// The terms of a sum with every nested sum opened in place, in order; any
// other expression is its own single term.
std::vector<Expression> flatten_add_terms(const Expression& e);

// The negation: numbers and the leading integer of a two-factor product
// change sign, sums are negated term by term, anything else is multiplied
// by -1.
Expression negate(const Expression& e);

// Whether the tree is well formed: no empty sums or products, matrices of
// 1 to 1000 rows and columns, and every part well formed. A subtree shared
// by several parents is checked once, so the cost is that of the distinct
// subtrees.
bool is_valid_expression(const Expression& e);

}  // namespace quorvane::solving
