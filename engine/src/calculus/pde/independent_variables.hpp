#pragma once
// The variables of an equation as the PDE front end reads them: symbols
// found through sums, products, powers and function arguments only. The
// walk uses an explicit stack, so any depth is safe.
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The distinct symbols other than `dependent`, in the order the walk first
// meets them (left to right, outer before inner), with a variable named t or
// time moved to the end, so that x + t and x·t take x as space and t as time.
std::vector<Symbol> extract_independent_vars(const Expression& equation, const Symbol& dependent);

// The names that stand for time: t and time.
bool is_time_name(std::string_view name);

}  // namespace quorvane::calculus
