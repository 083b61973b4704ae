#pragma once
// Grouping of like terms in a sum: each term splits into a numeric
// coefficient and a rest, and terms whose rests have the same debug text
// form one group.
#include <span>
#include <vector>

#include "core/expression.hpp"

namespace quorvane {

struct LikeTermGroup {
  Expression rest;  // from the term that opened the group
  std::vector<Expression> coefficients;
};

// A product whose first factor is a number splits into that number and the
// remaining factors (one factor as itself, several as a product); any other
// term has the coefficient Integer 1 and is its own rest.
void split_coefficient(const Expression& term, Expression& coefficient, Expression& rest);

// The groups in the order in which their first terms appear.
std::vector<LikeTermGroup> group_like_terms(std::span<const Expression> terms);

// True when equal debug texts of this expression and another such one
// coincide with structural equality, so the cached hashes can stand in for
// the texts.
bool debug_text_is_structural(const Expression& e);

}  // namespace quorvane
