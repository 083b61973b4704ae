#include "core/power_of_two_digits.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace quorvane::inline core {

namespace {

constexpr std::size_t kLimbBits = GMP_NUMB_BITS;

static_assert(kLimbBits == 64, "a machine word is one limb");

// to += part + carry; the carry out.
mp_limb_t add_with_carry(mp_limb_t& to, mp_limb_t part, mp_limb_t carry) {
  to += part;
  mp_limb_t out = to < part ? 1 : 0;
  to += carry;
  out |= to < carry ? 1 : 0;
  return out;
}

// How a coefficient meets the digits below it: laid into clear bits, or
// added to what a wider coefficient below it spilled there.
enum class Layout { Apart, Overlapping };

// Puts the magnitude held in `count` limbs, shifted to bit `offset`, into
// the limbs: the bits it covers are clear where the layout is Apart; else it
// is added, the carries passed up (the limbs hold the whole sum).
template <Layout layout>
void place(mp_limb_t* limbs, const mp_limb_t* from, std::size_t count, std::size_t offset) {
  std::size_t at = offset / kLimbBits;
  const unsigned shift = static_cast<unsigned>(offset % kLimbBits);
  mp_limb_t carry = 0, spill = 0;
  for (std::size_t j = 0; j < count; ++j, ++at) {
    if constexpr (layout == Layout::Apart) limbs[at] |= (from[j] << shift) | spill;
    else carry = add_with_carry(limbs[at], (from[j] << shift) | spill, carry);
    spill = shift == 0 ? 0 : from[j] >> (kLimbBits - shift);
  }
  if constexpr (layout == Layout::Apart) {
    if (spill != 0) limbs[at] |= spill;
  } else {
    for (; spill != 0 || carry != 0; ++at, spill = 0) carry = add_with_carry(limbs[at], spill, carry);
  }
}

// The `size` limbs of `value` to be written, all clear.
mp_limb_t* clear_limbs(mpz_class& value, std::size_t size) {
  mp_limb_t* limbs = mpz_limbs_write(value.get_mpz_t(), static_cast<mp_size_t>(size));
  std::fill(limbs, limbs + size, mp_limb_t{0});
  return limbs;
}

std::size_t limbs_for(std::size_t bits) { return (bits + kLimbBits - 1) / kLimbBits; }

// Bits [from, from + count) of the magnitude held in `limbs` (`size`
// limbs), written into the limbs_for(count) limbs `to`.
void read_bit_field(const mp_limb_t* limbs, std::size_t size, std::size_t from, std::size_t count, mp_limb_t* to) {
  const std::size_t first = from / kLimbBits, need = limbs_for(count);
  const unsigned shift = static_cast<unsigned>(from % kLimbBits);
  for (std::size_t j = 0; j < need; ++j) {
    const std::size_t at = first + j;
    mp_limb_t w = at < size ? limbs[at] >> shift : 0;
    if (shift != 0 && at + 1 < size) w |= limbs[at + 1] << (kLimbBits - shift);
    to[j] = w;
  }
  const std::size_t top = count % kLimbBits;
  if (top != 0) to[need - 1] &= (mp_limb_t{1} << top) - 1;
}

// The same field as an integer.
void read_bits(const mp_limb_t* limbs, std::size_t size, std::size_t from, std::size_t count, mpz_class& out) {
  const std::size_t need = limbs_for(count);
  read_bit_field(limbs, size, from, count, mpz_limbs_write(out.get_mpz_t(), static_cast<mp_size_t>(need)));
  mpz_limbs_finish(out.get_mpz_t(), static_cast<mp_size_t>(need));
}

int sign_of(const mpz_class& c) { return sgn(c); }
int sign_of(std::int64_t c) { return (c > 0) - (c < 0); }
int sign_of(const __mpz_struct& c) { return mpz_sgn(&c); }

template <Layout layout>
void place(mp_limb_t* limbs, const mpz_class& c, std::size_t offset) {
  place<layout>(limbs, mpz_limbs_read(c.get_mpz_t()), mpz_size(c.get_mpz_t()), offset);
}
template <Layout layout>
void place(mp_limb_t* limbs, const __mpz_struct& c, std::size_t offset) {
  place<layout>(limbs, mpz_limbs_read(&c), mpz_size(&c), offset);
}
template <Layout layout>
void place(mp_limb_t* limbs, std::int64_t c, std::size_t offset) {
  // The magnitude in unsigned arithmetic, -2^63 included.
  const mp_limb_t magnitude = c < 0 ? 0 - static_cast<mp_limb_t>(c) : static_cast<mp_limb_t>(c);
  place<layout>(limbs, &magnitude, 1, offset);
}

// The value, for coefficients of at most `widest` bits.
template <Layout layout, class C>
mpz_class value_of(std::span<const C> coeffs, std::size_t bits, std::size_t widest) {
  // The positive and the negative coefficients each fill their own
  // integer, written in place; the value is their difference. Each part is
  // below 2^(bits·(n − 1) + widest + 1).
  const std::size_t size = (bits * coeffs.size() + widest) / kLimbBits + 2;
  mpz_class positive, negative;
  mp_limb_t* const positive_limbs = clear_limbs(positive, size);
  mp_limb_t* negative_limbs = nullptr;
  for (std::size_t i = 0; i < coeffs.size(); ++i) {
    const int s = sign_of(coeffs[i]);
    if (s == 0) continue;
    if (s < 0 && negative_limbs == nullptr) negative_limbs = clear_limbs(negative, size);
    place<layout>(s > 0 ? positive_limbs : negative_limbs, coeffs[i], bits * i);
  }
  mpz_limbs_finish(positive.get_mpz_t(), static_cast<mp_size_t>(size));
  if (negative_limbs == nullptr) return positive;
  mpz_limbs_finish(negative.get_mpz_t(), static_cast<mp_size_t>(size));
  positive -= negative;
  return positive;
}

template <class C>
mpz_class value_of(std::span<const C> coeffs, std::size_t bits) {
  const std::size_t widest = widest_coefficient_bits(coeffs);
  if (widest < bits) return value_of<Layout::Apart>(coeffs, bits, widest);
  return value_of<Layout::Overlapping>(coeffs, bits, widest);
}
// Words of at most this many bits are summed in one pass through a
// 128-bit accumulator.
constexpr std::size_t kStreamedWordBits = 60;

// The value of words of at most kStreamedWordBits bits, written limb by
// limb in two's complement: the accumulator holds what lies at and above
// the next limb to write, below 2^(w + 65) for coefficients of w bits, so
// it never overflows; each coefficient is added at its shift
// within the limb, overlaps and signs included. A negative value is
// negated at the end. False when a coefficient proves wider (the value is
// then to be made otherwise).
bool streamed_words(std::span<const std::int64_t> coeffs, std::size_t bits, mpz_class& value) {
  const std::size_t size = (bits * coeffs.size() + kStreamedWordBits) / kLimbBits + 2;
  mp_limb_t* const limbs = mpz_limbs_write(value.get_mpz_t(), static_cast<mp_size_t>(size));
  unsigned __int128 pending = 0;
  std::size_t written = 0, offset = 0;
  std::uint64_t all = 0;
  const auto emit = [&] {
    limbs[written++] = static_cast<mp_limb_t>(pending);
    pending = static_cast<unsigned __int128>(static_cast<__int128>(pending) >> kLimbBits);
  };
  for (const std::int64_t c : coeffs) {
    all |= c < 0 ? 0 - static_cast<std::uint64_t>(c) : static_cast<std::uint64_t>(c);
    for (; offset >= kLimbBits; offset -= kLimbBits) emit();
    pending += static_cast<unsigned __int128>(static_cast<__int128>(c)) << offset;
    offset += bits;
  }
  if (std::bit_width(all) > static_cast<int>(kStreamedWordBits)) return false;
  while (written < size) emit();
  const bool negative = static_cast<__int128>(pending) < 0;
  if (negative) mpn_neg(limbs, limbs, static_cast<mp_size_t>(size));
  mpz_limbs_finish(value.get_mpz_t(), negative ? -static_cast<mp_size_t>(size) : static_cast<mp_size_t>(size));
  return true;
}

// Words are summed in one pass; only words wider than kStreamedWordBits
// take the positive and negative parts.
mpz_class value_of(std::span<const std::int64_t> coeffs, std::size_t bits) {
  mpz_class value;
  if (streamed_words(coeffs, bits, value)) return value;
  return value_of<Layout::Overlapping>(coeffs, bits, kLimbBits);
}

}  // namespace

namespace {

// The bits of |c|: those below its top limb and the top limb's own.
std::size_t magnitude_width(mpz_srcptr c) noexcept {
  const std::size_t size = mpz_size(c);
  return size == 0 ? 0 : (size - 1) * kLimbBits + static_cast<std::size_t>(std::bit_width(mpz_getlimbn(c, static_cast<mp_size_t>(size - 1))));
}

}  // namespace

std::size_t widest_coefficient_bits(std::span<const mpz_class> coeffs) noexcept {
  std::size_t widest = 0;
  for (const mpz_class& c : coeffs) widest = std::max(widest, magnitude_width(c.get_mpz_t()));
  return widest;
}

std::size_t widest_coefficient_bits(std::span<const __mpz_struct> coeffs) noexcept {
  std::size_t widest = 0;
  for (const __mpz_struct& c : coeffs) widest = std::max(widest, magnitude_width(&c));
  return widest;
}

std::size_t widest_coefficient_bits(std::span<const std::int64_t> coeffs) noexcept {
  // The magnitudes masked by sign, without a branch, so that the loop runs
  // on vectors.
  std::uint64_t all = 0;
  for (const std::int64_t c : coeffs) {
    const auto negative = static_cast<std::uint64_t>(c >> 63), u = static_cast<std::uint64_t>(c);
    all |= (u & ~negative) | ((0 - u) & negative);
  }
  return static_cast<std::size_t>(std::bit_width(all));
}

mpz_class value_at_power_of_two(std::span<const mpz_class> coeffs, std::size_t bits) { return value_of(coeffs, bits); }

mpz_class value_at_power_of_two(std::span<const std::int64_t> coeffs, std::size_t bits) { return value_of(coeffs, bits); }

mpz_class value_at_power_of_two(std::span<const __mpz_struct> coeffs, std::size_t bits) { return value_of(coeffs, bits); }

namespace {

// Hands each balanced digit of value in base 2^bits to `take`, lowest
// first, trailing zeros included: one integer, reused, whose sign is the
// digit's. The digits of the magnitude pass a carry up from each digit
// above half the base; the value's sign goes on every digit.
template <class Take>
void each_balanced_digit(const mpz_class& value, std::size_t bits, Take&& take) {
  const int s = sgn(value);
  if (s == 0) return;
  const mp_limb_t* limbs = mpz_limbs_read(value.get_mpz_t());
  const std::size_t size = mpz_size(value.get_mpz_t());
  const std::size_t total = mpz_sizeinbase(value.get_mpz_t(), 2);
  mpz_class half, base, d;
  mpz_setbit(half.get_mpz_t(), bits - 1);
  mpz_setbit(base.get_mpz_t(), bits);
  bool carry = false;
  for (std::size_t from = 0; from < total || carry; from += bits) {
    read_bits(limbs, size, from, bits, d);
    if (carry) ++d;
    carry = d > half;
    if (carry) d -= base;
    if (s < 0) mpz_neg(d.get_mpz_t(), d.get_mpz_t());
    take(d);
  }
}

}  // namespace

std::vector<mpz_class> balanced_digits(const mpz_class& value, std::size_t bits) {
  std::vector<mpz_class> digits;
  digits.reserve(mpz_sizeinbase(value.get_mpz_t(), 2) / bits + 2);
  each_balanced_digit(value, bits, [&](const mpz_class& d) { digits.push_back(d); });
  while (!digits.empty() && sgn(digits.back()) == 0) digits.pop_back();
  return digits;
}

FlatIntegers balanced_flat_digits(const mpz_class& value, std::size_t bits) {
  // Each digit is read into its own limbs and made balanced there: one
  // carried in is added, and a digit past half the base becomes its
  // magnitude less the base, negated within the digit's bits.
  FlatIntegers digits;
  const int s = sgn(value);
  if (s == 0) return digits;
  const mp_limb_t* limbs = mpz_limbs_read(value.get_mpz_t());
  const std::size_t size = mpz_size(value.get_mpz_t());
  const std::size_t total = mpz_sizeinbase(value.get_mpz_t(), 2);
  const std::size_t need = limbs_for(bits), top = bits % kLimbBits;
  const std::size_t half_limb = (bits - 1) / kLimbBits;
  const mp_limb_t half_bit = mp_limb_t{1} << ((bits - 1) % kLimbBits);
  const std::size_t count = total / bits + 2;
  digits.reserve(count, count * need);
  bool carry = false;
  for (std::size_t from = 0; from < total || carry; from += bits) {
    mp_limb_t* const d = digits.open(need);
    read_bit_field(limbs, size, from, bits, d);
    // A carry into a digit of all ones makes it the base: digit 0, carry 1.
    const bool wrapped = carry && mpn_add_1(d, d, static_cast<mp_size_t>(need), 1) != 0;
    const bool base = wrapped || (top != 0 && (d[need - 1] >> top) != 0);
    bool negative = false;
    if (base) {
      std::fill(d, d + need, mp_limb_t{0});
    } else if ((d[half_limb] & half_bit) != 0) {
      // Half the base itself stays, with no carry.
      const bool half = d[half_limb] == half_bit && std::all_of(d, d + half_limb, [](mp_limb_t w) { return w == 0; });
      negative = !half;
    }
    if (negative) {
      mpn_neg(d, d, static_cast<mp_size_t>(need));
      if (top != 0) d[need - 1] &= (mp_limb_t{1} << top) - 1;
    }
    carry = base || negative;
    digits.close(need, negative != (s < 0));
  }
  digits.trim();
  return digits;
}

std::vector<std::int64_t> balanced_word_digits(const mpz_class& value, std::size_t bits) {
  std::vector<std::int64_t> digits;
  const int s = sgn(value);
  if (s == 0) return digits;
  const mp_limb_t* limbs = mpz_limbs_read(value.get_mpz_t());
  const std::size_t size = mpz_size(value.get_mpz_t());
  const std::size_t total = mpz_sizeinbase(value.get_mpz_t(), 2);
  const std::int64_t base = std::int64_t{1} << bits, half = base / 2;
  const mp_limb_t mask = (mp_limb_t{1} << bits) - 1;
  digits.reserve(total / bits + 2);
  bool carry = false;
  for (std::size_t from = 0; from < total || carry; from += bits) {
    const std::size_t word = from / kLimbBits;
    const unsigned shift = static_cast<unsigned>(from % kLimbBits);
    mp_limb_t w = word < size ? limbs[word] >> shift : 0;
    if (shift != 0 && shift + bits > kLimbBits && word + 1 < size) w |= limbs[word + 1] << (kLimbBits - shift);
    std::int64_t d = static_cast<std::int64_t>(w & mask) + (carry ? 1 : 0);
    carry = d > half;
    if (carry) d -= base;
    digits.push_back(d);
  }
  while (!digits.empty() && digits.back() == 0) digits.pop_back();
  if (s < 0)
    for (std::int64_t& d : digits) d = -d;
  return digits;
}

}  // namespace quorvane::core
