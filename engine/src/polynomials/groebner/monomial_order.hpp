#pragma once
// Monomials, exponents and coefficients read directly off the terms of a
// polynomial expression, for the expression-level reduction. A term is one
// summand; its numeric factors are its coefficient, the rest its monomial
// part. A function of a variable counts as a constant here.
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "core/expression.hpp"
#include "polynomials/sparse_polynomial/monomial.hpp"

namespace quorvane::inline polynomials::groebner {

Expression extract_monomial_part(const Expression& term);
Expression extract_coefficient(const Expression& term);
// The exponent vector of the term's monomial part, one entry per variable;
// an integer power of a variable contributes its exponent, whatever sign.
std::vector<std::int64_t> extract_exponents(const Expression& term, std::span<const Symbol> variables);

namespace MonomialOrdering {
std::strong_ordering compare_monomials(MonomialOrder order, const Expression& a, const Expression& b,
                                       std::span<const Symbol> variables);
// The leading term is the first of the summands that no later one exceeds
// strictly; these give its monomial part and its coefficient.
Expression leading_monomial(MonomialOrder order, const Expression& polynomial, std::span<const Symbol> variables);
Expression leading_coefficient(MonomialOrder order, const Expression& polynomial, std::span<const Symbol> variables);
}  // namespace MonomialOrdering

}  // namespace quorvane::polynomials::groebner
