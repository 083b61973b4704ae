#pragma once
// A structural test for calls of functions that are not differentiable
// everywhere.
#include "core/expression.hpp"

namespace quorvane::inline calculus {

struct DifferentiabilityChecker {
  // False when a call of abs, sign, ceil or floor (exact names) occurs
  // through sums, products, powers and function arguments; the variable
  // takes no part.
  static bool check(const Expression& e, const Symbol& x);
};

}  // namespace quorvane::calculus
