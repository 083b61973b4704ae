#pragma once
#include <optional>
#include <string>

#include "core/expression.hpp"

namespace quorvane::inline educational {

// One titled, described stage of an explanation.
struct Step {
  std::string title;
  std::string description;
  Expression expression;  // Integer 0 unless the producer shows one
  std::string rule_applied = "Custom";
  std::optional<std::string> latex;

  Step(std::string title, std::string description) : title(std::move(title)), description(std::move(description)) {}

  bool operator==(const Step& other) const = default;
};

}  // namespace quorvane::educational
