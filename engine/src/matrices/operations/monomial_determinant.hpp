#pragma once
// The determinant by minors on sparse polynomials, for matrices whose
// entries are monomials (an integer times commuting scalar symbols to
// positive integer powers): exponent vectors and integer coefficients in
// hash maps, one expression built at the end. The common case of matrices
// of distinct symbols runs here instead of through the simplifier.
#include <optional>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline matrices {

// None when an entry is not such a monomial, a coefficient leaves the
// 64-bit range, or a minor passes kMaxSymbolicResultTerms terms.
std::optional<Expression> monomial_determinant(const std::vector<std::vector<Expression>>& rows);

}  // namespace quorvane::matrices
