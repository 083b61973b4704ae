#pragma once
// Ready-made explanation steps built from the message registry: the step
// lists of linear and quadratic equations, special cases and general tips.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "educational/message_key.hpp"
#include "educational/step.hpp"

namespace quorvane::inline educational::EducationalMessageGenerator {

// Given Equation, Solution Strategy, Solution Found, Verify Solution.
std::vector<Step> linear_equation_steps(std::string_view equation, std::string_view variable,
                                        std::string_view solution);

// Quadratic Equation, Quadratic Formula, Identify Coefficients, Solutions.
std::vector<Step> quadratic_equation_steps(std::string_view equation, std::string_view variable,
                                           std::string_view a_coeff, std::string_view b_coeff,
                                           std::string_view c_coeff, std::string_view solutions);

// The special-case template (category, SpecialCase, error_type) filled with
// every pair of `context`; nothing when there is no such template.
std::optional<Step> error_explanation(MessageCategory category, std::uint8_t error_type,
                                      const std::map<std::string, std::string, std::less<>>& context);

// The general insight of that variant with "{variable}" filled; nothing
// when there is none.
std::optional<Step> mathematical_insight(std::uint8_t insight_type, std::string_view variable);

}  // namespace quorvane::educational::EducationalMessageGenerator
