#pragma once
// The method of characteristics for first-order PDEs in two variables.
// Every PDE with two independent variables counts as second order here
// (Pde::order), so the method always ends in an error.
#include <vector>

#include "calculus/pde/pde.hpp"
#include "calculus/pde/pde_error.hpp"
#include "core/result.hpp"

namespace quorvane::inline calculus {

// The record the construction would fill; no operation produces one.
struct CharacteristicSolution {
  std::vector<Expression> characteristic_equations;
  Symbol parameter;
  Expression first_coefficient;
  Expression second_coefficient;
  Expression right_side;
  Expression solution;
  bool operator==(const CharacteristicSolution&) const = default;
};

// InvalidVariableCount unless there are exactly two independent variables,
// then NotFirstOrder.
Result<CharacteristicSolution, CharacteristicsError> method_of_characteristics(const Pde& pde);

}  // namespace quorvane::calculus
