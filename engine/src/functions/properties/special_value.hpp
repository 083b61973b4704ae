#pragma once
#include <string>

#include "core/expression.hpp"

namespace quorvane::inline functions {

// A known value of a function: the argument as text ("π/2", "1, 1" for two
// arguments), the value and its LaTeX statement.
struct SpecialValue {
  std::string input;
  Expression output;
  std::string latex_explanation;

  bool operator==(const SpecialValue& other) const = default;
};

}  // namespace quorvane::functions
