#pragma once
// Whole numbers of every exact kind, and their gcd and lcm. Exact integer
// powers and products that leave 64 bits come out as Rationals with
// denominator 1, so a whole number is an Integer, a BigInteger or such a
// Rational; the gcd and lcm of any size are GMP's.
#include <optional>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline core {

// The value of a whole number; none for a Float, a fraction or a non-number.
std::optional<mpz_class> whole_number_value(const Expression& e);

// The non-negative gcd of two whole numbers (0 only for two zeros); none
// unless both are whole.
std::optional<Expression> whole_number_gcd(const Expression& a, const Expression& b);

// The non-negative lcm of two whole numbers (0 when either is 0); none
// unless both are whole.
std::optional<Expression> whole_number_lcm(const Expression& a, const Expression& b);

}  // namespace quorvane::core
