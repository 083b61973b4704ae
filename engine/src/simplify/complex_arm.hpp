#pragma once
// The canonical form of a complex value real + imag·i, from its parts as
// they stand in the node (not yet simplified).
#include "core/expression.hpp"

namespace quorvane::inline simplify {

Expression simplify_complex_value(const Expression& real, const Expression& imag);

}  // namespace quorvane::simplify
