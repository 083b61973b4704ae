#pragma once
// Derivatives of any order explained step by step: for each order, the rule
// that the expression's shape calls for (constant, variable, sum, product,
// quotient, power, chain), one level deep, with the result of the order.
#include <cstddef>
#include <cstdint>

#include "core/math_error.hpp"
#include "core/result.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline calculus {

// The text the steps of one explanation may hold (titles, descriptions,
// rule names and LaTeX): each order writes its whole result, so a high
// order of a growing derivative would otherwise keep gigabytes of text.
inline constexpr std::size_t kMaxDerivativeStepsText = std::size_t{64} << 20;

// The explanation of the order-th derivative of e. An intermediate
// derivative beyond kMaxDerivativeNodes distinct nodes, work beyond
// kMaxDifferentiationWork (the numbers' words of each order included, as
// in repeated differentiation) and steps beyond kMaxDerivativeStepsText
// bytes of text are a DomainError.
MathResult<StepByStepExplanation> derivative_with_steps(const Expression& e, const Symbol& variable,
                                                        std::uint32_t order);

}  // namespace quorvane::calculus
