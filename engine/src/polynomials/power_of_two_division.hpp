#pragma once
// Exact division of integer polynomials in one variable through their
// values at ξ = 2^bits: the quotient of the values, read back as balanced
// digits, is the candidate quotient, and one product of integers at a
// wider power of two proves it. Near linear in degree × bits, where long
// division grows with the product of the degrees.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

namespace quorvane::inline polynomials {

// Whether q·g is p (constant first, no trailing zero), read from a product
// of integers at a power of two: with a point 2^agreed_bits (0 for none)
// where their values are known to agree, the two points' product passes
// every coefficient of p and every coefficient q·g can have. For mpz_class
// and std::int64_t coefficients (none of them -2^63).
template <class C>
bool product_is(const std::vector<C>& q, const std::vector<C>& g, const std::vector<C>& p,
                std::size_t agreed_bits = 0);

// Whether g(ξ) is known to divide p(ξ) (as where g(ξ) divides the gcd of
// p(ξ) and another value), or the division is to be checked.
enum class ValuesDivide { Known, Unchecked };

// p / g when g divides p and every coefficient of the quotient lies within
// 2^(bits − 1), from the values p(ξ) and g(ξ) at ξ = 2^bits; none when
// the digits of the values' quotient are not p / g: g does not divide p,
// or the quotient's coefficients are wider (or do not fit the machine
// words of std::int64_t).
template <class C>
std::optional<std::vector<C>> quotient_at_power_of_two(const std::vector<C>& p, const mpz_class& p_value,
                                                       const std::vector<C>& g, const mpz_class& g_value,
                                                       std::size_t bits,
                                                       ValuesDivide values = ValuesDivide::Unchecked);

// The balanced digits of a value in base 2^bits as coefficients of type
// C; none when they may not fit it.
template <class C>
std::optional<std::vector<C>> digits_at_power_of_two(const mpz_class& value, std::size_t bits);

}  // namespace quorvane::polynomials
