#pragma once
// The canonical sum and product of two expressions, as the solvers build
// their roots from coefficients.
#include <vector>

#include "core/expression.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline solving {

inline Expression sum_of(const Expression& a, const Expression& b) {
  return simplify_addition(std::vector<Expression>{a, b});
}

inline Expression product_of(const Expression& a, const Expression& b) {
  return simplify_multiplication(std::vector<Expression>{a, b});
}

}  // namespace quorvane::solving
