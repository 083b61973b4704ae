#pragma once
// Step-by-step explanations of three polynomial computations: the greatest
// common divisor of two expressions, the long division of two polynomials
// in a variable and the extraction of a polynomial's content. Every step
// is counted except the opening and the closing one; failures of the
// operations explained become steps, never errors.
#include "core/expression.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline polynomials {

// The case analysis behind polynomial_gcd (integers, zero and one
// operands, then the method suited to the variables and degree) and its
// result; the final expression is the gcd, or 1 when it failed.
StepByStepExplanation explain_poly_gcd_impl(const Expression& a, const Expression& b);

// Validation, degrees and the quotient and remainder of poly_div; the
// final expression is the quotient, or the dividend when the division
// cannot run.
StepByStepExplanation explain_poly_division_impl(const Expression& dividend, const Expression& divisor,
                                                 const Symbol& x);

// The content of a polynomial in x and its primitive part; the final
// expression is their canonical product.
StepByStepExplanation explain_poly_factorization_impl(const Expression& polynomial, const Symbol& x);

// The steps' own list of rules, counted without the first and last step.
StepByStepExplanation create_explanation(const Expression& initial, const Expression& final_expression,
                                         std::vector<Step> steps);

}  // namespace quorvane::polynomials
