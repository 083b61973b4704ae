/*
 * Does integer arithmetic in a 64-bit word until a result would overflow and in GMP from then on,
 * and reads exact rationals out of expressions. An ExactInteger has its value in small_ until big_
 * is set and in big_ afterwards. The move goes one way: a later result that would fit a word again
 * stays in big_. Of the readers, word_fraction avoids GMP arithmetic and gives up on wide values,
 * while exact_value and canonical_rational take any width.
 */
#include "simplify/exact_arithmetic.hpp"

#include <cmath>

#include "core/nearest_double.hpp"

namespace quorvane::inline simplify {

void ExactInteger::add(std::int64_t value) {
  if (is_small()) {
    std::int64_t sum;
    // small_ is written only on success, so on overflow it still holds the old value for big_ to
    // start from: 2^63 - 1 plus 1 is redone in GMP as 2^63.
    if (!__builtin_add_overflow(small_, value, &sum)) {
      small_ = sum;
      return;
    }
    big_ = mpz_from_int(small_);
  }
  *big_ += mpz_from_int(value);
}

void ExactInteger::multiply(std::int64_t value) {
  if (is_small()) {
    std::int64_t product;
    if (!__builtin_mul_overflow(small_, value, &product)) {
      small_ = product;
      return;
    }
    big_ = mpz_from_int(small_);
  }
  *big_ *= mpz_from_int(value);
}

void ExactInteger::add(const mpz_class& value) {
  // A GMP operand widens the total even when the sum would fit a word.
  if (is_small()) big_ = mpz_from_int(small_);
  *big_ += value;
}

void ExactInteger::multiply(const mpz_class& value) {
  if (is_small()) big_ = mpz_from_int(small_);
  *big_ *= value;
}

double ExactInteger::to_double() const noexcept {
  if (is_small()) return static_cast<double>(small_);
  return nearest_double(*big_);
}

std::size_t ExactInteger::bits() const noexcept {
  // 64 stands for every small value, so 5 counts as 64 bits and not 3.
  return is_small() ? 64 : mpz_sizeinbase(big_->get_mpz_t(), 2);
}

std::size_t rational_bits(const mpq_class& value) noexcept {
  return mpz_sizeinbase(value.get_num_mpz_t(), 2) + mpz_sizeinbase(value.get_den_mpz_t(), 2);
}

mpz_class ExactInteger::to_mpz() const { return is_small() ? mpz_from_int(small_) : *big_; }

Expression ExactInteger::to_expression() const {
  return is_small() ? Expression::integer(small_) : Expression::big_integer(*big_);
}

mpz_class mpz_from_int(std::int64_t value) {
  mpz_class z;
  // mpz_set_si takes a long, so the full range needs a platform where long has 64 bits.
  mpz_set_si(z.get_mpz_t(), value);
  return z;
}

namespace {

static_assert(GMP_NUMB_BITS == 64 && GMP_NAIL_BITS == 0, "a limb is one 64-bit word");

// The value of an integer that fits 64 bits, read from its one limb in
// place: the small numbers that coefficients and exponents hold are read
// without a call into GMP.
std::optional<std::int64_t> one_word(mpz_srcptr z) noexcept {
  constexpr auto kMaxMagnitude = static_cast<mp_limb_t>(INT64_MAX);
  // GMP keeps the sign in the size and the magnitude in the limbs: -5 has size -1 and limb 5.
  const int size = z->_mp_size;
  if (size == 0) return 0;
  if (size != 1 && size != -1) return std::nullopt;
  const mp_limb_t limb = z->_mp_d[0];
  if (size == 1) return limb <= kMaxMagnitude ? std::optional<std::int64_t>(static_cast<std::int64_t>(limb)) : std::nullopt;
  if (limb <= kMaxMagnitude) return -static_cast<std::int64_t>(limb);
  // The magnitude 2^63 fits only as a negative number, and it cannot be formed by negating a
  // positive int64.
  return limb == kMaxMagnitude + 1 ? std::optional<std::int64_t>(INT64_MIN) : std::nullopt;
}

}  // namespace

bool fits_int64(const mpz_class& value) noexcept { return one_word(value.get_mpz_t()).has_value(); }

std::optional<mpq_class> canonical_rational(const Expression& e) {
  const mpq_class& value = e.rational_value();
  // Must come before canonicalize(), which divides by zero on such a value.
  if (sgn(value.get_den()) == 0) return std::nullopt;
  if (value.get_den() == 1 || e.number().known_lowest_terms()) return value;
  mpq_class copy = value;
  copy.canonicalize();
  return copy;
}

std::optional<WordFraction> word_fraction(const Expression& e) noexcept {
  if (e.is_integer()) return WordFraction{e.integer_value(), 1};
  if (!e.is_rational()) return std::nullopt;
  const mpq_class& value = e.rational_value();
  const std::optional<std::int64_t> num = one_word(value.get_num_mpz_t()), den = one_word(value.get_den_mpz_t());
  if (!num || !den || *den <= 0) return std::nullopt;
  return WordFraction{*num, *den};
}

std::optional<mpq_class> exact_value(const Expression& e) {
  if (!e.is_number() || e.is_float()) return std::nullopt;
  if (e.is_rational()) return canonical_rational(e);
  return mpq_class(e.number().to_mpz());
}

Expression rational_expression(const mpq_class& q) {
  // Relies on lowest terms: 4/2 would miss this test and become a Rational.
  if (q.get_den() == 1) return Expression::big_integer(q.get_num());
  return Expression::big_rational(q);
}

std::optional<double> rational_to_double(const mpq_class& value) noexcept {
  if (sgn(value.get_den()) == 0) return std::nullopt;
  return nearest_double(value);
}

bool exact_power_within_bound(const mpz_class& base, std::uint64_t exponent) noexcept {
  if (exponent == 0 || sgn(base) == 0) return true;
  long scale = 0;
  const double mantissa = std::fabs(mpz_get_d_2exp(&scale, base.get_mpz_t()));
  // The mantissa lies in [0.5, 1), so this is log2 of |base| even where base is too large for a
  // double. For base 8 it is -1 + 4 = 3, and exponent 10 gives 30 bits.
  const double bits_per_factor = std::log2(mantissa) + static_cast<double>(scale);
  return bits_per_factor * static_cast<double>(exponent) <= kMaxExactPowerBits;
}

}  // namespace quorvane::simplify
