#pragma once
#include <optional>

#include "polynomials/coefficient_ops.hpp"
#include "polynomials/poly.hpp"

namespace quorvane::inline polynomials {

// The primitive greatest common divisor of two integer polynomials by the
// primitive pseudo-remainder sequence, with a non-negative leading
// coefficient. The 64-bit arithmetic is checked; when it would overflow the
// computation is redone with arbitrary-precision coefficients (refused once
// a coefficient passes kMaxGcdCoefficientBits). None when a polynomial is
// zero, the work is refused, or the result does not fit 64 bits.
std::optional<IntPoly> primitive_gcd(const IntPoly& a, const IntPoly& b);
// The same over arbitrary-precision coefficients (constant first, no
// trailing zero, neither zero).
std::optional<std::vector<mpz_class>> primitive_gcd(std::vector<mpz_class> a, std::vector<mpz_class> b);

}  // namespace quorvane::polynomials
