#pragma once
// The factors of the right-hand side of dy/dx = f opened as far as the
// canonical forms allow, so that the same product written two ways
// separates alike. The factors come in no particular order.
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus::ode {

// The factors of f, nested products flattened, (a·b)^n read as a^n·b^n for
// an integer n, and exp(u + v) and c^(u + v) for a constant base c read as
// products of one exponential per term.
std::vector<Expression> split_factors(const Expression& f);

}  // namespace quorvane::calculus::ode
