#pragma once
// The record of a partial-fraction decomposition: a shape that scripts can
// hold and copy; no operation of the engine makes or reads one.
#include <vector>

#include "polynomials/polynomial_terms.hpp"
#include "core/expression.hpp"

namespace quorvane::inline calculus {

struct PartialFractionDecomposition {
  Expression polynomial_part;
  std::vector<LinearTerm> linear_terms;
  std::vector<QuadraticTerm> quadratic_terms;
};

}  // namespace quorvane::calculus
