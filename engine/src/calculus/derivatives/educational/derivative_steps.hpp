#pragma once
// Derivatives of any order explained step by step: for each order, the rule
// that the expression's shape calls for (constant, variable, sum, product,
// quotient, power, chain), one level deep, with the result of the order.
#include <cstdint>

#include "core/math_error.hpp"
#include "core/result.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline calculus {

// The explanation of the order-th derivative of e. An intermediate
// derivative beyond kMaxDerivativeNodes distinct nodes is a DomainError.
MathResult<StepByStepExplanation> derivative_with_steps(const Expression& e, const Symbol& variable,
                                                        std::uint32_t order);

}  // namespace quorvane::calculus
