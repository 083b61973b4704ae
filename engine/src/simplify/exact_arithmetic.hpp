#pragma once
// Exact number arithmetic for the canonical constructors: integer totals
// that widen to arbitrary precision instead of overflowing, rationals read
// safely from any Number, and the size bound of exact powers.
#include <cstddef>
#include <cstdint>
#include <optional>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Exact integer powers whose result would exceed this many bits are left
// as unevaluated powers.
inline constexpr double kMaxExactPowerBits = 1'000'000;
// Exact sums and products whose numeric part would exceed this many bits
// (numerator and denominator together) keep the numbers that do not fit as
// separate, unevaluated terms or factors.
inline constexpr std::size_t kMaxExactNumberBits = 1'000'000;

// An integer that stays in 64 bits while it fits and continues in GMP when
// a sum or product would overflow.
class ExactInteger {
 public:
  explicit ExactInteger(std::int64_t value) noexcept : small_(value) {}

  void add(std::int64_t value);
  void multiply(std::int64_t value);
  void add(const mpz_class& value);
  void multiply(const mpz_class& value);

  bool is_small() const noexcept { return !big_.has_value(); }
  // The value while it is small.
  std::int64_t small_value() const noexcept { return small_; }
  bool equals(std::int64_t value) const noexcept { return is_small() ? small_ == value : *big_ == static_cast<long>(value); }
  bool is_zero() const noexcept { return equals(0); }
  // Bits of the magnitude (at most 64 while small).
  std::size_t bits() const noexcept;
  double to_double() const noexcept;
  mpz_class to_mpz() const;
  // Integer when the value fits 64 bits, else BigInteger.
  Expression to_expression() const;

 private:
  std::int64_t small_;
  std::optional<mpz_class> big_;
};

mpz_class mpz_from_int(std::int64_t value);
bool fits_int64(const mpz_class& value) noexcept;

// The value of a Rational expression in lowest terms; none when its
// denominator is zero (only a directly built rational can hold one).
std::optional<mpq_class> canonical_rational(const Expression& e);

// The value of an Integer, or of a Rational whose numerator and positive
// denominator fit 64 bits, as such a fraction (in lowest terms only when
// the Rational is); none for every other number.
struct WordFraction {
  std::int64_t num;
  std::int64_t den;
};
std::optional<WordFraction> word_fraction(const Expression& e) noexcept;

// The value of an exact number of any kind; none for a Float and for a
// rational with a zero denominator.
std::optional<mpq_class> exact_value(const Expression& e);

// An exact rational in lowest terms as its number expression: an integer
// when whole, else a Rational.
Expression rational_expression(const mpq_class& q);

// The nearest double of a rational; none for a zero denominator.
std::optional<double> rational_to_double(const mpq_class& value) noexcept;

// Bits of a rational's numerator and denominator together.
std::size_t rational_bits(const mpq_class& value) noexcept;

// |base|^exponent stays within kMaxExactPowerBits.
bool exact_power_within_bound(const mpz_class& base, std::uint64_t exponent) noexcept;

}  // namespace quorvane::simplify
