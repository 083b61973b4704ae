#pragma once
// Tests that show a polynomial in λ free of repeated factors, the case in
// which a characteristic polynomial is also the minimal polynomial. Each
// answers true only with a proof; false means "not shown".
#include <span>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline matrices {

// p with integer coefficients (constant first) squarefree over the
// rationals, as shown by its image modulo one of a few primes.
bool shown_squarefree(const std::vector<mpz_class>& p);

// p in λ, coefficients (constant first) polynomials with exact rational
// coefficients in the symbols they hold, the leading one a nonzero number:
// squarefree over the field of rational functions in those symbols, that
// is gcd(p, ∂p/∂λ) is a constant there, or its discriminant is not zero.
// Shown by a squarefree image at one of a few fixed pseudo-random integer
// points: the image keeps the degree, and its discriminant is that of p at
// the point. False for coefficients of any other kind and beyond the bound
// on the bits of the values at a point.
bool shown_squarefree_over_symbols(std::span<const Expression> coefficients);

}  // namespace quorvane::matrices
