#include "core/power_of_two_digits.hpp"

#include <algorithm>
#include <cstdint>

namespace quorvane::inline core {

namespace {

constexpr std::size_t kLimbBits = GMP_NUMB_BITS;

// Adds the magnitude of c into the limbs at bit `offset`; the bits it
// covers are clear.
void place(std::vector<mp_limb_t>& limbs, const mpz_class& c, std::size_t offset) {
  const mp_limb_t* from = mpz_limbs_read(c.get_mpz_t());
  const std::size_t count = mpz_size(c.get_mpz_t());
  const std::size_t word = offset / kLimbBits;
  const unsigned shift = static_cast<unsigned>(offset % kLimbBits);
  for (std::size_t j = 0; j < count; ++j) {
    limbs[word + j] |= from[j] << shift;
    if (shift != 0) limbs[word + j + 1] |= from[j] >> (kLimbBits - shift);
  }
}

mpz_class from_limbs(const std::vector<mp_limb_t>& limbs) {
  mpz_class out;
  if (limbs.empty()) return out;
  mp_limb_t* to = mpz_limbs_write(out.get_mpz_t(), static_cast<mp_size_t>(limbs.size()));
  std::copy(limbs.begin(), limbs.end(), to);
  mpz_limbs_finish(out.get_mpz_t(), static_cast<mp_size_t>(limbs.size()));
  return out;
}

// Bits [from, from + count) of the magnitude held in `limbs` (`size` limbs).
void read_bits(const mp_limb_t* limbs, std::size_t size, std::size_t from, std::size_t count, mpz_class& out) {
  const std::size_t first = from / kLimbBits;
  if (first >= size) {
    out = 0;
    return;
  }
  const unsigned shift = static_cast<unsigned>(from % kLimbBits);
  const std::size_t need = (count + kLimbBits - 1) / kLimbBits;
  mp_limb_t* to = mpz_limbs_write(out.get_mpz_t(), static_cast<mp_size_t>(need));
  for (std::size_t j = 0; j < need; ++j) {
    const std::size_t at = first + j;
    mp_limb_t w = at < size ? limbs[at] >> shift : 0;
    if (shift != 0 && at + 1 < size) w |= limbs[at + 1] << (kLimbBits - shift);
    to[j] = w;
  }
  const std::size_t top = count % kLimbBits;
  if (top != 0) to[need - 1] &= (mp_limb_t{1} << top) - 1;
  mpz_limbs_finish(out.get_mpz_t(), static_cast<mp_size_t>(need));
}

}  // namespace

std::size_t widest_coefficient_bits(std::span<const mpz_class> coeffs) noexcept {
  std::size_t widest = 0;
  for (const mpz_class& c : coeffs)
    if (sgn(c) != 0) widest = std::max(widest, mpz_sizeinbase(c.get_mpz_t(), 2));
  return widest;
}

mpz_class value_at_power_of_two(std::span<const mpz_class> coeffs, std::size_t bits) {
  // The positive and the negative coefficients each fill their own
  // integer without carries; the value is their difference.
  const std::size_t size = (coeffs.size() * bits) / kLimbBits + 2;
  std::vector<mp_limb_t> positive(size, 0), negative(size, 0);
  bool any_negative = false;
  for (std::size_t i = 0; i < coeffs.size(); ++i) {
    const int s = sgn(coeffs[i]);
    if (s == 0) continue;
    any_negative = any_negative || s < 0;
    place(s > 0 ? positive : negative, coeffs[i], bits * i);
  }
  mpz_class out = from_limbs(positive);
  if (any_negative) out -= from_limbs(negative);
  return out;
}

std::vector<mpz_class> balanced_digits(const mpz_class& value, std::size_t bits) {
  std::vector<mpz_class> digits;
  const int s = sgn(value);
  if (s == 0) return digits;
  const mp_limb_t* limbs = mpz_limbs_read(value.get_mpz_t());
  const std::size_t size = mpz_size(value.get_mpz_t());
  const std::size_t total = mpz_sizeinbase(value.get_mpz_t(), 2);
  mpz_class half, base;
  mpz_setbit(half.get_mpz_t(), bits - 1);
  mpz_setbit(base.get_mpz_t(), bits);
  digits.reserve(total / bits + 2);
  // The digits of the magnitude, a carry passed up from each digit above
  // half the base; the value's sign is put on every digit at the end.
  bool carry = false;
  for (std::size_t from = 0; from < total || carry; from += bits) {
    mpz_class d;
    read_bits(limbs, size, from, bits, d);
    if (carry) ++d;
    carry = d > half;
    if (carry) d -= base;
    digits.push_back(std::move(d));
  }
  while (!digits.empty() && sgn(digits.back()) == 0) digits.pop_back();
  if (s < 0)
    for (mpz_class& d : digits) mpz_neg(d.get_mpz_t(), d.get_mpz_t());
  return digits;
}

}  // namespace quorvane::core
