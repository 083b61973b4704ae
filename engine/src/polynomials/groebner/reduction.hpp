#pragma once
// One reduction step of a polynomial expression by a list of basis
// expressions: the leading term is cancelled against the first basis
// element whose leading monomial divides it.
#include <span>
#include <utility>
#include <vector>

#include "core/expression.hpp"
#include "polynomials/sparse_polynomial/monomial.hpp"

namespace quorvane::inline polynomials::groebner::reduction {

// The exponent vector of an expression that is already a monomial part.
std::vector<std::int64_t> extract_exponents(const Expression& monomial, std::span<const Symbol> variables);

// (f - (C_f / C_g)·x^(M_f - M_g)·g, true) for the first nonzero g whose
// leading monomial M_g divides f's M_f; (f, false) when none does or f is
// zero. The difference is formed through the canonical constructors only.
std::pair<Expression, bool> poly_reduce(const Expression& f, std::span<const Expression> basis,
                                        std::span<const Symbol> variables, MonomialOrder order);

}  // namespace quorvane::polynomials::groebner::reduction
