#pragma once
// Explained simplification: a teaching rewrite of the shape of an
// expression, in rounds of four phases (combine like terms, identity and
// zero rules, power rules, multiplying coefficients), each recorded as a
// step when it changes the expression. It does not call the canonical
// simplifier: every sum and product it builds is raw.
#include <cstddef>
#include <optional>
#include <utility>

#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline educational {

// The rounds of one explanation, and the text its steps write, are capped
// here; past either cap the explanation closes with the expression
// reached, which still equals the input in value.
inline constexpr std::size_t kMaxSimplificationRounds = 1000;
inline constexpr std::size_t kMaxSimplificationText = std::size_t{64} << 20;  // bytes of step descriptions

// One power rule (x^1 = x, x^0 = 1, 1^n = 1) on a power or on the first
// factor of a product it applies to; nothing otherwise.
std::optional<std::pair<Expression, Step>> simplify_step_power_rules(const Expression& e);

// Given Expression, the recorded phase steps and "Final Simplified Form".
// Integer coefficient sums and products that would leave 64 bits leave the
// expression as it is.
StepByStepExplanation explain_simplification(const Expression& e);

}  // namespace quorvane::educational
