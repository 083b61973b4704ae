#pragma once
#include <string>

#include "core/expression.hpp"

namespace quorvane::inline formatter {

// A shallow LaTeX text for showing an expression beside a solution: only
// the top node gets LaTeX markup (the joining " + " and " \cdot ", the
// braced exponent, the backslash of a call); its parts are written in their
// display text. Kinds without such a form give "\text{unknown}". Never fails
// and has no depth limit.
std::string solver_to_latex(const Expression& e);

}  // namespace quorvane::formatter
