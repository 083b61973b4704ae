#pragma once
#include "core/expression.hpp"

namespace quorvane::inline functions::evaluators {

// The square root of e with exact square factors taken out: numbers by
// evaluate_sqrt_number, y^2 as abs(y), y^(2m) as abs(y)^m for odd m and
// y^m for even m, a product split into the factors that come out and a
// square root of the rest.
Expression simplify_sqrt(const Expression& e);

// The absolute value of e: numbers exactly, -1 * y as abs(y), a product as
// the product of the absolute values, y^2 as itself.
Expression simplify_abs(const Expression& e);

// e is a number equal to one (a Float within 1e-10 of 1); nothing is
// simplified first.
bool is_one(const Expression& e);

}  // namespace quorvane::functions::evaluators
