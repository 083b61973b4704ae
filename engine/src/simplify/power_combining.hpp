#pragma once
// Merging of factors with structurally equal bases: x·x³ becomes x⁴.
#include <vector>

#include "core/expression.hpp"

namespace quorvane {

// Numbers first, in their order; then one factor per distinct base in the
// order of first appearance, its exponents added.
std::vector<Expression> combine_like_powers(std::vector<Expression> factors);

}  // namespace quorvane
