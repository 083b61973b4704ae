#pragma once
// Collection of like terms of a sum and like factors of a product, with
// exact integer coefficients, at the top level only.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// A sum: terms with structurally equal rests combined, their Integer
// coefficients added exactly. A product of commutative factors: Integer
// factors multiplied, powers of equal bases merged. Everything else
// (including products with a noncommutative factor) comes back unchanged.
Expression collect_terms(const Expression& e);

}  // namespace quorvane::simplify
