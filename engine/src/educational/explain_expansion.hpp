#pragma once
// Explained expansion: one multiplying-out of the top level of an
// expression (FOIL, distribution or a binomial square), shown step by
// step. Sums and products are built raw, in the order the terms are met;
// nothing below the top level is expanded.
#include <optional>
#include <utility>
#include <vector>

#include "core/math_error.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline educational {

// The expansion of the top level and its steps; nothing when the
// expression is not a product of two factors with a sum among them or the
// square of a sum. NumericOverflow when it would form more than
// kMaxDistributedProducts products.
MathResult<std::optional<std::pair<Expression, std::vector<Step>>>> expand_expression(const Expression& e);

// Given Expression, the expansion steps and "Final Expanded Form"; or
// "Already Expanded" when expand_expression finds nothing to do.
MathResult<StepByStepExplanation> explain_expansion(const Expression& e);

}  // namespace quorvane::educational
