#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "educational/step.hpp"

namespace quorvane::inline educational {

// Explains how a named function is evaluated.
class StepGenerator {
 public:
  virtual ~StepGenerator() = default;
  virtual std::vector<Step> generate_steps(std::string_view function_name, std::span<const Expression> args) const = 0;
  virtual std::string get_mathematical_context() const = 0;
};

}  // namespace quorvane::educational
