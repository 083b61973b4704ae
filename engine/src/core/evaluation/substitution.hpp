#pragma once
#include "core/evaluation/substitution_budget.hpp"
#include "core/evaluation/variable_map.hpp"
#include "core/expression.hpp"

namespace quorvane::inline core {

// Replaces every symbol whose name is a key of the map by the mapped
// expression, all names at once (a mapped expression is not substituted
// again, so {x -> y, y -> x} exchanges the two). Sums, products and powers
// are rebuilt through the canonical constructors; every other node is
// rebuilt raw. Matrices are kept as they are. Throws SubstitutionTooLarge
// before it would build past its bound (core/evaluation/substitution_budget.hpp).
Expression substitute(const Expression& e, const VariableMap& map);

}  // namespace quorvane::core
