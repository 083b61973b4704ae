#pragma once
// Canned step lists for the most common equations, kept in a process-wide
// table built on first use.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "educational/step.hpp"

namespace quorvane::inline educational::MessageOptimizer {

using MessageLists = std::unordered_map<std::string, std::vector<Step>>;

// A new map of the three lists "linear_simple" (x + 2 = 0),
// "linear_coefficient" (2x + 4 = 0) and "quadratic_simple" (x^2 - 4 = 0),
// each stating the equation's true roots.
MessageLists precompute_common_messages();

// A copy of the list stored under exactly `key` in the process-wide table,
// or nothing.
std::optional<std::vector<Step>> get_optimized_message(std::string_view key);

}  // namespace quorvane::educational::MessageOptimizer
