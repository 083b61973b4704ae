#include "core/limb_slots.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>

namespace quorvane::inline core {

namespace {

// A factor this short with one-limb coefficients of one sign multiplies
// the other as rows, one multiply-and-add of the other's limbs a
// coefficient, skipping the clear limbs of its slots that a product of the
// two packed values goes through (slots of one limb have none).
constexpr std::size_t kMaxRowFactorLength = 48;

// Costs in limb products of a product of packed values: a limb product in
// a row (GMP multiplies long values below the schoolbook count, rows never),
// reading a digit back from a value packed at the fewest bits, for each
// limb of the digit and once, and the integers such a product makes
// (measured against GMP's products on this path).
constexpr std::uint64_t kRowCost = 2, kDigitReadCost = 8, kDigitLimbReadCost = 4, kPackedValuesCost = 300;

bool rows_apply(std::span<const __mpz_struct> b, std::size_t w) noexcept {
  if (w < 2 || b.size() > kMaxRowFactorLength) return false;
  int sign = 0;
  for (const __mpz_struct& c : b) {
    if (mpz_size(&c) > 1) return false;
    const int s = mpz_sgn(&c);
    if (s == 0) continue;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

// The magnitude of a packed into `out` (clear, room for every row's
// carry), times Σ |b_j|·2^(64·w·j); true when the b_j are negative.
bool multiply_rows(const mp_limb_t* a, std::size_t a_size, std::span<const __mpz_struct> b, std::size_t w, mp_limb_t* out) noexcept {
  bool negative = false;
  for (std::size_t j = 0; j < b.size(); ++j) {
    if (mpz_sgn(&b[j]) == 0) continue;
    negative = mpz_sgn(&b[j]) < 0;
    // The rows below reach only limbs under this row's carry limb, which
    // is still clear.
    mp_limb_t* row = out + j * w;
    row[a_size] = mpn_addmul_1(row, a, static_cast<mp_size_t>(a_size), mpz_getlimbn(&b[j], 0));
  }
  return negative;
}

std::size_t trimmed(const mp_limb_t* limbs, std::size_t size) noexcept {
  while (size > 0 && limbs[size - 1] == 0) --size;
  return size;
}

}  // namespace

bool limb_slots_pay(std::span<const __mpz_struct> a, std::span<const __mpz_struct> b, std::size_t bits) noexcept {
  // Products counted as a schoolbook multiplies them, in bits squared: the
  // packed values, or the factor multiplied as rows, and for packing at
  // bits the digits read back one bit field at a time.
  if (a.size() < b.size()) std::swap(a, b);
  const std::uint64_t la = a.size(), lb = b.size(), w = slot_limbs(bits), limb = kSlotLimbBits * kSlotLimbBits;
  const std::uint64_t slots = rows_apply(b, w) ? kRowCost * la * lb * w * limb : la * lb * w * w * limb;
  const std::uint64_t reads = ((kDigitReadCost + kDigitLimbReadCost * w) * (la + lb) + kPackedValuesCost) * limb;
  return slots <= la * lb * bits * bits + reads;
}

bool pack_limb_slots(std::span<const __mpz_struct> coeffs, std::size_t w, mp_limb_t* to) noexcept {
  // Each slot holds its coefficient less what the slot below borrowed,
  // modulo 2^(64·w); a negative coefficient, or a zero one that lent, borrows
  // from the slot above. A borrow out of the top slot makes the value negative.
  mp_limb_t* const first = to;
  bool borrow = false;
  for (const __mpz_struct& c : coeffs) {
    // GMP's record read in place, without a call for each coefficient.
    const bool negative = c._mp_size < 0;
    const std::size_t size = negative ? 0 - static_cast<std::size_t>(c._mp_size) : static_cast<std::size_t>(c._mp_size);
    const mp_limb_t* const from = c._mp_d;
    for (std::size_t k = 0; k < w; ++k) to[k] = k < size ? from[k] : 0;
    if (negative) mpn_neg(to, to, static_cast<mp_size_t>(w));
    const bool lent = borrow && mpn_sub_1(to, to, static_cast<mp_size_t>(w), 1) != 0;
    borrow = negative || lent;
    to += w;
  }
  if (borrow) mpn_neg(first, first, static_cast<mp_size_t>(to - first));
  return borrow;
}

FlatIntegers limb_slot_product(std::span<const __mpz_struct> a, std::span<const __mpz_struct> b, std::size_t w) {
  const bool square = a.data() == b.data() && a.size() == b.size();
  if (a.size() < b.size()) std::swap(a, b);
  const std::size_t count = a.size() + b.size() - 1;
  // Packing writes every limb: the blocks start uncleared.
  const auto packed_a = std::make_unique_for_overwrite<mp_limb_t[]>(a.size() * w);
  const bool negative_a = pack_limb_slots(a, w, packed_a.get());
  const std::size_t a_size = trimmed(packed_a.get(), a.size() * w);
  FlatIntegers digits;
  if (a_size == 0) return digits;
  // A slot beyond the product's for the carry of the top row.
  mp_limb_t* const out = digits.extend((count + 1) * w);
  bool negative = negative_a;
  if (square) {
    negative = false;
    mpn_sqr(out, packed_a.get(), static_cast<mp_size_t>(a_size));
  } else if (rows_apply(b, w)) {
    negative = negative != multiply_rows(packed_a.get(), a_size, b, w, out);
  } else {
    const auto packed_b = std::make_unique_for_overwrite<mp_limb_t[]>(b.size() * w);
    negative = negative != pack_limb_slots(b, w, packed_b.get());
    const std::size_t b_size = trimmed(packed_b.get(), b.size() * w);
    if (b_size == 0) return FlatIntegers{};
    if (a_size >= b_size) mpn_mul(out, packed_a.get(), static_cast<mp_size_t>(a_size), packed_b.get(), static_cast<mp_size_t>(b_size));
    else mpn_mul(out, packed_b.get(), static_cast<mp_size_t>(b_size), packed_a.get(), static_cast<mp_size_t>(a_size));
  }
  // The balanced digits in place: a slot at half the base or more is its
  // value less 2^(64·w), negated to its magnitude, and carries one up.
  digits.reserve(count, 0);
  bool carry = false;
  for (std::size_t k = 0; k < count; ++k) {
    mp_limb_t* const slot = out + k * w;
    const bool wrapped = carry && mpn_add_1(slot, slot, static_cast<mp_size_t>(w), 1) != 0;
    const bool high = (slot[w - 1] >> (kSlotLimbBits - 1)) != 0;
    if (high) mpn_neg(slot, slot, static_cast<mp_size_t>(w));
    carry = wrapped || high;
    digits.place(k * w, w, high != negative);
  }
  assert(!carry && trimmed(out + count * w, w) == 0);
  digits.trim();
  return digits;
}

}  // namespace quorvane::core
