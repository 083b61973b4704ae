/*
 * Plain record that FunctionProperties holds for a special function.
 */
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "functions/properties/antiderivative_rule.hpp"
#include "functions/properties/special_function_facts.hpp"
#include "functions/properties/special_value.hpp"

namespace quorvane::inline functions {

// What is known of a special function (gamma, Bessel, zeta, ...).
struct SpecialProperties {
  // This record stores no derivative rule, so the flag is the whole answer given by
  // FunctionProperties::has_derivative.
  bool has_derivative = false;
  bool has_antiderivative = false;
  // Independent of has_antiderivative: FunctionProperties reports the flag and does not look at
  // this rule.
  std::optional<AntiderivativeRule> antiderivative_rule;
  std::vector<RecurrenceRule> recurrence_relations;
  std::optional<DifferentialEquation> differential_equation;
  std::vector<SpecialValue> special_values;
  std::optional<AsymptoticBehavior> asymptotic_behavior;
  std::optional<std::string_view> wolfram_name;
};

}  // namespace quorvane::functions
