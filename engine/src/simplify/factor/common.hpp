#pragma once
// Factor lists and the division of a term by one factor, shared by the
// factoring operations.
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The factors of e: none for Integer 0 and 1, the factors of a product, the
// base of a power, otherwise e itself.
std::vector<Expression> extract_factors(const Expression& e);

// The term with the divisor taken out where a simple rule applies (exact
// Integer division, an equal symbol, an equal factor of a product); else the
// term unchanged.
Expression divide_by_factor(const Expression& term, const Expression& divisor);

}  // namespace quorvane::simplify
