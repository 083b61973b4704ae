#pragma once
// Linear and quadratic factor records of a partial-fraction denominator:
// the factor's coefficient expressions and its multiplicity.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline polynomials {

// a·x + b to the power multiplicity.
struct LinearTerm {
  Expression a;
  Expression b;
  std::uint64_t multiplicity = 1;
};

// a·x² + b·x + c to the power multiplicity, with the variable x.
struct QuadraticTerm {
  Expression a;
  Expression b;
  Expression c;
  Expression variable;
  std::uint64_t multiplicity = 1;
};

}  // namespace quorvane::polynomials
