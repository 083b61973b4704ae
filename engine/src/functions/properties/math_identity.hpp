#pragma once
#include <string>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline functions {

// lhs = rhs under the listed conditions.
struct MathIdentity {
  std::string name;
  Expression lhs;
  Expression rhs;
  std::vector<std::string> conditions;

  bool operator==(const MathIdentity& other) const = default;
};

}  // namespace quorvane::functions
