#pragma once
// Tests that show a polynomial in λ free of repeated factors, the case in
// which a characteristic polynomial is also the minimal polynomial (each
// answers true only with a proof; false means "not shown"), and the
// squarefree decomposition of a rational polynomial, which gives the roots
// of a characteristic polynomial their multiplicities.
#include <cstdint>
#include <optional>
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

// p = c · Π fₖ^mₖ with c a rational, each fₖ a primitive integer
// polynomial of degree at least 1 (constant first) without repeated
// factors, the fₖ pairwise coprime and the mₖ distinct (Yun's algorithm).
struct SquarefreeFactor {
  std::vector<mpz_class> factor;
  std::uint64_t multiplicity;
};
// p of degree at least 1 (constant first, nonzero leading coefficient);
// none when a gcd is refused by the bounds of the integer gcd.
std::optional<std::vector<SquarefreeFactor>> squarefree_factors(const std::vector<mpq_class>& p);

}  // namespace quorvane::matrices
