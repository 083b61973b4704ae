#pragma once
// The derivative of a sum that is a polynomial in the variable with whole
// coefficients, term by term on the coefficients: k·c for each c·x^k, the
// tree built once in canonical order, as the rules through the canonical
// constructors give it.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// d/dx of a sum whose terms are c·x^k (c a machine or big integer, k a
// machine Integer of at least 0 and at most 2^32 − 1) with distinct
// exponents; none for any other sum, which the rules then take.
std::optional<Expression> polynomial_derivative(const Expression& sum, const Symbol& x);

}  // namespace quorvane::calculus
