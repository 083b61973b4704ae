#pragma once
// Explained factoring: the greatest common factor of the integer
// coefficients of a sum taken out in front, shown step by step.
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline educational {

// Given Expression, "Find Greatest Common Factor", "Factor Out GCF" and
// "Final Factored Form" when every term of the sum has an integer
// coefficient and their common factor is at least 2; otherwise "Already
// Factored". The factor is computed on magnitudes, so coefficients of
// -2^63 need no negation.
StepByStepExplanation explain_factorization(const Expression& e);

}  // namespace quorvane::educational
