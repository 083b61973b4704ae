#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "educational/step.hpp"

namespace quorvane::inline educational {

// A whole explanation from a starting expression to a result. total_steps
// and rules_used are set by the producer and never recomputed from steps.
struct StepByStepExplanation {
  Expression initial_expression;
  Expression final_expression;
  std::vector<Step> steps;
  std::uint64_t total_steps = 0;
  std::vector<std::string> rules_used;

  // The steps in order, counted, with each step's rule recorded; both
  // expressions are Integer 0.
  static StepByStepExplanation from_steps(std::vector<Step> steps);

  bool operator==(const StepByStepExplanation& other) const = default;
};

}  // namespace quorvane::educational
