#pragma once
// The zero and one tests and the greatest common divisor of expressions, as
// the rewrites use them: the core's queries where the core has them, else
// interim versions whose gcd covers equal operands, zeros and Integers only.
#include "core/expression.hpp"

#if __has_include("core/zero_one.hpp") && __has_include("core/gcd.hpp")
#define QUORVANE_CORE_ZERO_ONE 1
#include "core/gcd.hpp"
#include "core/zero_one.hpp"
#else
#define QUORVANE_CORE_ZERO_ONE 0

namespace quorvane::rewrite_support {

// Zero: Integer 0, a Float below 1e-10 in magnitude, a zero BigInteger or
// Rational; a non-number is simplified first.
bool is_zero(const Expression& e);
// One: Integer 1, a Float within 1e-10 of 1, the big integer or rational 1;
// a non-number is simplified first.
bool is_one(const Expression& e);
// The greatest common divisor of two expressions (Integer 1 when none is
// known).
Expression gcd(const Expression& a, const Expression& b);

}  // namespace quorvane::rewrite_support

namespace quorvane {
using rewrite_support::gcd;
using rewrite_support::is_one;
using rewrite_support::is_zero;
}  // namespace quorvane
#endif
