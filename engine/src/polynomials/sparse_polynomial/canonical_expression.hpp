#pragma once
// The canonical expression of a polynomial, built at once: each term as
// the canonical product of its coefficient and variable powers, the terms
// in the canonical order of a sum, without passing the finished terms
// through the general simplifier again.
#include <span>

#include "core/expression.hpp"
#include "polynomials/sparse_polynomial/flat_polynomial.hpp"

namespace quorvane::inline polynomials {

// Σ c·x^e over the variables, equal to what Expression::add of the
// Expression::mul of each term gives, and marked simplified. Integer 0 for
// the zero polynomial.
Expression canonical_expression(const FlatPolynomial& p, std::span<const Symbol> variables);

}  // namespace quorvane::polynomials
