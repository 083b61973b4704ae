#pragma once
// Replacing the variable of integration by a value in an expression.
#include "core/expression.hpp"

namespace quorvane::inline calculus::helpers {

// x replaced by v: sums, products and powers rebuilt through the canonical
// constructors, calls rebuilt raw, every other node copied. Symbols of the
// same name and another symbol type stay.
Expression substitute_variable(const Expression& e, const Symbol& x, const Expression& v);

}  // namespace quorvane::calculus::helpers
