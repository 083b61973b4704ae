#pragma once
// Pattern substitution: every subexpression structurally equal to a pattern
// is replaced, and what was rebuilt is simplified again.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// e with every occurrence of pattern replaced by replacement. A match is
// taken as it is; every rebuilt level passes through the canonical
// simplifier. The variables of calculus nodes, names and flags stay.
// Throws SubstitutionTooLarge (core/evaluation/substitution_budget.hpp)
// before it would build past that bound.
Expression subs(const Expression& e, const Expression& pattern, const Expression& replacement);

}  // namespace quorvane::simplify
