#pragma once
// The primitive parts the dense integer gcd works on: the content taken out
// first, so that the coefficient bound of the gcd holds on what the gcd
// computes with (a·x + a with a past the bound has the primitive part
// x + 1).
#include <optional>
#include <vector>

#include <gmpxx.h>

namespace quorvane::inline polynomials {

// Coefficients past this many bits are refused before their content is
// taken out: the gcds that find it would cost more than the gcd itself.
inline constexpr std::size_t kMaxContentBits = std::size_t{1} << 20;

// p divided by the gcd of its coefficients (its sign kept); none when a
// coefficient of that primitive part passes kMaxGcdCoefficientBits or a
// coefficient of p passes kMaxContentBits. The zero polynomial is its own.
std::optional<std::vector<mpz_class>> bounded_primitive_part(const std::vector<mpz_class>& p);
// p scaled by a positive rational to integer coefficients whose gcd is 1,
// refused in the same way (numerators and denominators each within
// kMaxContentBits).
std::optional<std::vector<mpz_class>> bounded_primitive_part(const std::vector<mpq_class>& p);

}  // namespace quorvane::polynomials
