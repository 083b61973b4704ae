#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline functions {

// A named relation between values of a special function, as LaTeX.
struct RecurrenceRule {
  std::string name;
  std::string relation;
  std::vector<Expression> coefficients;

  bool operator==(const RecurrenceRule& other) const = default;
};

// The differential equation a special function solves.
struct DifferentialEquation {
  std::string equation;
  std::vector<Expression> expressions;
  std::uint64_t order = 0;

  bool operator==(const DifferentialEquation& other) const = default;
};

// The behaviour for large arguments and at zero or the pole, as LaTeX.
struct AsymptoticBehavior {
  std::string large_argument;
  std::string finite_point;
  Expression coefficient;

  bool operator==(const AsymptoticBehavior& other) const = default;
};

}  // namespace quorvane::functions
