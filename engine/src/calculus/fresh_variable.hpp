#pragma once
// A variable for an engine's own use, such as the t of x = a + t, whose
// name occurs in none of the expressions it works on.
#include <span>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// "t", or "t" followed by underscores, whichever first occurs neither in
// `parts` nor in `point`.
Symbol fresh_variable(std::span<const Expression> parts, const Expression& point);

}  // namespace quorvane::calculus
