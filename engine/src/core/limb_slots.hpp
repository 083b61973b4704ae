#pragma once
// Polynomials with integer coefficients held as one integer at 2^(64·w):
// each coefficient takes a slot of w whole limbs, so that packing is a
// copy of limbs and the coefficients of a product are read in place from
// its limbs, with no shifts and no integer made per coefficient. The slots
// cost up to a limb more than Kronecker's substitution at the fewest bits
// (core/power_of_two_digits.hpp) and save its shifting on both ways.
#include <cstddef>
#include <span>

#include <gmp.h>

#include "core/flat_integers.hpp"

namespace quorvane::inline core {

inline constexpr std::size_t kSlotLimbBits = GMP_NUMB_BITS;

// The limbs a slot needs to hold `bits` bits.
constexpr std::size_t slot_limbs(std::size_t bits) noexcept { return (bits + kSlotLimbBits - 1) / kSlotLimbBits; }

// Whether the product of a and b, whose coefficients the product bounds
// below 2^(bits − 2), costs less in slots of whole limbs than packed at
// 2^bits.
bool limb_slots_pay(std::span<const __mpz_struct> a, std::span<const __mpz_struct> b, std::size_t bits) noexcept;

// Writes the magnitude of Σ c_i·2^(64·w·i), constant first, into the
// coeffs.size()·w limbs from `to`; true when the value is negative. Every
// |c_i| is below 2^(64·w − 1).
bool pack_limb_slots(std::span<const __mpz_struct> coeffs, std::size_t w, mp_limb_t* to) noexcept;

// The coefficients of the product of two polynomials, constant first and
// without zeros at the top, through slots of w limbs: every coefficient of
// the product, and of each factor, is below 2^(64·w − 2) in magnitude.
// A list may be empty or end in zeros.
FlatIntegers limb_slot_product(std::span<const __mpz_struct> a, std::span<const __mpz_struct> b, std::size_t w);

}  // namespace quorvane::core
