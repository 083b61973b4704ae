#pragma once
// Polynomials with integer coefficients held as one integer: the value at
// 2^bits, whose digits in that base are the coefficients (Kronecker's
// substitution). GMP's fast products and gcds of the integers then serve
// the polynomials, and the digits are read back in linear time.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <gmpxx.h>

#include "core/flat_integers.hpp"

namespace quorvane::inline core {

// The bits of the largest magnitude among the coefficients (0 for none or
// all zero).
std::size_t widest_coefficient_bits(std::span<const mpz_class> coeffs) noexcept;
std::size_t widest_coefficient_bits(std::span<const std::int64_t> coeffs) noexcept;
std::size_t widest_coefficient_bits(std::span<const __mpz_struct> coeffs) noexcept;

// Σ c_i·2^(bits·i), constant first, for coefficients of any size: those
// past 2^bits overlap the digits above and add to them.
mpz_class value_at_power_of_two(std::span<const mpz_class> coeffs, std::size_t bits);
mpz_class value_at_power_of_two(std::span<const std::int64_t> coeffs, std::size_t bits);
mpz_class value_at_power_of_two(std::span<const __mpz_struct> coeffs, std::size_t bits);

// The balanced digits of value in base 2^bits, lowest first and without
// trailing zeros: |d_i| ≤ 2^(bits − 1) and Σ d_i·2^(bits·i) is value.
// bits is at least 2.
std::vector<mpz_class> balanced_digits(const mpz_class& value, std::size_t bits);
// The same digits in one block of limbs.
FlatIntegers balanced_flat_digits(const mpz_class& value, std::size_t bits);
// The same digits in machine words, for bits from 2 to kMaxWordDigitBits.
std::vector<std::int64_t> balanced_word_digits(const mpz_class& value, std::size_t bits);

inline constexpr std::size_t kMaxWordDigitBits = 62;

}  // namespace quorvane::core
