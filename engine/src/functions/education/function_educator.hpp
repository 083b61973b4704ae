#pragma once
// Explains how the elementary, special and orthogonal-polynomial functions
// are evaluated: one step generator per function name.
#include <memory>
#include <string>
#include <unordered_map>

#include "educational/step_generator.hpp"
#include "functions/properties/properties_map.hpp"

namespace quorvane::inline functions {

struct FunctionEducator {
  using GeneratorMap = std::unordered_map<std::string, std::unique_ptr<const StepGenerator>, TextHash, std::equal_to<>>;

  // The 22 generators: six circular, three inverse circular, six exponential,
  // logarithmic and root, four orthogonal-polynomial and three number-theory
  // functions. Every call builds a new, independent map.
  FunctionEducator();

  GeneratorMap step_generators;
};

}  // namespace quorvane::functions
