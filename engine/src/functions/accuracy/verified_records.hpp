#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline functions {

// A mathematical constant with the formulas that compute it and its sources.
struct VerifiedConstant {
  std::string symbol;
  Expression value;
  std::string reference;
  std::vector<Expression> formulas;
  std::uint32_t precision_digits = 0;

  bool operator==(const VerifiedConstant& other) const = default;
};

// A relationship with its sources, where it holds and numeric checks
// (arguments, expected result).
struct VerifiedRelationship {
  std::string name;
  std::string formula;
  Expression expression;
  std::string reference;
  std::string domain;
  std::vector<std::pair<std::vector<double>, double>> test_cases;

  bool operator==(const VerifiedRelationship& other) const = default;
};

}  // namespace quorvane::functions
