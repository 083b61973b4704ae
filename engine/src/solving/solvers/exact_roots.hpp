#pragma once
// Exact numbers for the roots the solvers form: quotients of integers and
// the test of a float root against the whole number it lies near.
#include <cstdint>
#include <optional>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline solving {

// num ÷ den for den ≠ 0: an Integer when whole and within 64 bits, a
// Rational with denominator 1 when whole beyond, else the reduced Rational.
Expression exact_quotient(const mpz_class& num, const mpz_class& den);
// −num ÷ den for machine integers, exact for every pair (den ≠ 0).
Expression negated_quotient(std::int64_t num, std::int64_t den);

// The whole number a float lies within 1e-10 of; nothing for NaN, infinite
// or fractional values.
std::optional<mpz_class> nearby_whole(double r);

// The whole number as an expression: Integer within 64 bits, else
// BigInteger.
Expression whole_number(const mpz_class& n);

// Sign-aware mpz of a machine integer.
mpz_class to_mpz(std::int64_t value);

}  // namespace quorvane::solving
