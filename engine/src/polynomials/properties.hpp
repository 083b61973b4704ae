#pragma once
// Degree, leading coefficient and content of an expression read as a
// polynomial, in two families: the polynomial properties (other symbols
// have degree 0, integer content) and the advanced polynomial (other
// symbols have no degree, content an expression). Both read the tree as
// written. Degree arithmetic that would leave 64 bits gives no degree.
#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline polynomials {

using OptionalDegree = std::optional<std::int64_t>;

std::int64_t saturating_add(std::int64_t a, std::int64_t b) noexcept;

// Numbers 0, x 1, other symbols 0; sums the largest degree of the terms
// that have one; products the sum; powers with an Integer exponent the
// base's degree times it; everything else none.
OptionalDegree compute_degree_impl(const Expression& e, const Symbol& x);
Expression compute_leading_coefficient_impl(const Expression& e, const Symbol& x);
// compute_degree_impl with every listed symbol counting 1.
OptionalDegree compute_total_degree_impl(const Expression& e, const std::vector<Symbol>& vars);
// 0 for an expression without variables.
OptionalDegree total_degree(const Expression& e);

// The coefficient of each term (read_term: the product of the term's own
// number factors), of any size, appended in order; a term whose
// coefficient is not whole counts 1, and so does a number inside a power.
void extract_coefficients_impl(const Expression& e, std::vector<mpz_class>& out);
// The non-negative gcd of the term coefficients: one coefficient gives its
// magnitude, several at least 1. Exact at any size.
Expression content(const Expression& e);
// Every term whose coefficient (as extract_coefficients_impl reads it) n
// divides, with that coefficient divided by n; other terms unchanged.
Expression divide_expr_by_integer(const Expression& e, const mpz_class& n);
// e divided by its content; e itself for a content of 0 or 1.
Expression primitive_part(const Expression& e);

// Numbers 0, x 1, other symbols none, sums none when a term has none else
// the largest of 0 and the terms', products the sum, x^k k, others none.
OptionalDegree polynomial_degree(const Expression& e, const Symbol& x);
// The coefficient of the highest power of x, every other symbol and every
// part free of x counting as a coefficient (the terms of that highest power
// add up).
Expression polynomial_leading_coefficient(const Expression& e, const Symbol& x);
// Numbers themselves, sums the gcd of their terms' contents, products the
// product, everything else 1.
Expression polynomial_content(const Expression& e);
Expression polynomial_primitive_part(const Expression& e);
// Unevaluated: discriminant(e, x) and resultant(e, f, x).
Expression polynomial_discriminant(const Expression& e, const Symbol& x);
Expression polynomial_resultant(const Expression& e, const Expression& f, const Symbol& x);

}  // namespace quorvane::polynomials
