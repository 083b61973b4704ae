#pragma once
// The gcd of integer polynomials in one variable through one integer gcd:
// both are evaluated at ξ = 2^k, GMP takes the gcd of the two values, and
// its balanced digits in base ξ are a candidate. Its cost follows GMP's
// integer gcd, near linear in degree × bits, where the remainder
// sequences, modular ones included, grow with the square of the degree.
//
// The candidate is proven, never trusted: its primitive part g must divide
// both operands exactly (checked by products of integers that hold the
// whole polynomial identity), and ξ ≥ R + κ, for R a bound on the roots of
// a or b and κ the content of the candidate, makes every divisor that
// passes the greatest. For if the gcd were h = g·c with c of degree ≥ 1,
// c(ξ) would divide κ; yet every root of c is a root of a and b, of
// magnitude below R, so |c(ξ)| > ξ − R ≥ κ.
//
// ξ is first about as wide as the gcd's coefficients are expected to be,
// past R, where that is narrower than the operands' coefficients: the
// integer gcd, the costly step, then takes values of fewer bits. A
// candidate that misses there is tried again at the operands' digits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

namespace quorvane::inline polynomials {

// The degree up to which a polynomial in one variable with integer
// coefficients is read for the gcd: past kMaxDensePolyDegree the heuristic
// gcd takes it, whose cost the bits of the values bound, and where it does
// not settle the modular gcd within its work (bounded_modular_gcd).
inline constexpr std::int64_t kMaxDenseGcdDegree = 100000;

// Pairs whose lower degree reaches this take the heuristic gcd first.
inline constexpr std::int64_t kHeuristicGcdDegree = 48;

// The values at ξ of each operand hold at most this many bits: about half
// a second for GMP's gcd of the two.
inline constexpr std::size_t kMaxHeuristicGcdBits = std::size_t{1} << 22;

// The primitive gcd of two non-zero integer polynomials (constant first,
// no trailing zero) with a positive leading coefficient, the gcd of their
// contents not multiplied in. None when the values at ξ would pass
// kMaxHeuristicGcdBits, or the candidates of the few ξ tried do not divide
// both (their digits too small for the gcd's coefficients).
std::optional<std::vector<mpz_class>> heuristic_gcd(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b);
// The same in machine words, for operands and a gcd whose coefficients
// fit them: none as well when a coefficient is -2^63 or ξ passes
// kMaxWordDigitBits bits (the whole numbers then decide).
std::optional<std::vector<std::int64_t>> heuristic_gcd(const std::vector<std::int64_t>& a,
                                                       const std::vector<std::int64_t>& b);

}  // namespace quorvane::polynomials
