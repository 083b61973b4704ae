#pragma once
// The fast path of the integer polynomial gcd: images modulo word-size
// primes, combined by Chinese remaindering and checked by trial division.
#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "polynomials/modular_arithmetic.hpp"
#include "polynomials/poly.hpp"

namespace quorvane::inline polynomials {

// The primitive greatest common divisor of two non-zero integer
// polynomials, with a positive leading coefficient. Primes whose image has
// a higher degree than another image are unlucky and dropped; a candidate
// is returned only once it divides both operands exactly, so the result is
// proven. None when a coefficient is -2^63, the gcd does not fit 64 bits,
// or kMaxModularGcdPrimes primes did not settle it: the caller then takes
// the remainder-sequence path.
std::optional<IntPoly> modular_gcd(const IntPoly& a, const IntPoly& b);

// The same over arbitrary-precision coefficients (constant first, no
// trailing zero): the primes go on until the modulus passes twice the
// Landau–Mignotte bound on the gcd's coefficients, at most
// kMaxBigModularGcdPrimes of them. None when they did not settle it or the
// trial division passed the coefficient cap of the big-integer arithmetic.
std::optional<std::vector<mpz_class>> modular_gcd(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b);

// The same for the dense gcd past the remainder sequences' degree (up to
// kMaxDenseGcdDegree), within kMaxModularGcdWork modular products over all
// primes (the remainder sequence and the images of the coefficients): the
// primes stop there, a candidate is proven by exact division of values at
// a power of two (of at most kMaxDivisionValueBits bits). None when the
// work allows no prime, the values of the divisions would pass their
// bound, or the primes allowed did not settle it.
std::optional<std::vector<mpz_class>> bounded_modular_gcd(const std::vector<mpz_class>& a,
                                                          const std::vector<mpz_class>& b);

inline constexpr std::size_t kMaxModularGcdPrimes = 64;
// About a second of remainder sequences modulo the primes: two primes for
// operands of degree 10,000, one up to degree 16,000.
inline constexpr std::uint64_t kMaxModularGcdWork = std::uint64_t{1} << 28;
inline constexpr std::size_t kMaxDivisionValueBits = std::size_t{1} << 25;
inline constexpr std::size_t kMaxBigModularGcdPrimes = modular::kModularPrimeCount;

}  // namespace quorvane::polynomials
