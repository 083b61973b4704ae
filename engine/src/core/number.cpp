/*
 * Builds, converts, compares, prints and hashes numeric leaves that hold either an inline word or
 * a pointer to a reference-counted box. The kind tag says which union member is live, and it also
 * picks the box type when owners are counted. Makers of boxed values charge the thread's work
 * meter before they allocate. Equality and hashing depend on each other: exact values that compare
 * equal must hash alike whichever kinds hold them, so a change to one must be matched in the
 * other.
 */
#include "core/number.hpp"

#include <cmath>
#include <cstring>
#include <numeric>

#include "core/float_text.hpp"
#include "core/gmp_from_double.hpp"
#include "core/hashing.hpp"
#include "core/nearest_double.hpp"
#include "core/number_boxes.hpp"
#include "core/number_work_meter.hpp"

namespace quorvane::inline core {

void Number::retain_box(NumberKind kind, void* box) noexcept {
  if (kind == NumberKind::BigInteger) static_cast<detail::BigIntegerBox*>(box)->refs.retain();
  else static_cast<detail::RationalBox*>(box)->refs.retain();
}

// The kind must be the one the box was made with: the pointer carries no type, and the pool takes
// the block back by the size of the type deleted here.
void Number::release_box(NumberKind kind, void* box) noexcept {
  if (kind == NumberKind::BigInteger) {
    auto* big = static_cast<detail::BigIntegerBox*>(box);
    if (big->refs.release()) delete big;
  } else {
    auto* rational = static_cast<detail::RationalBox*>(box);
    if (rational->refs.release()) delete rational;
  }
}

Number Number::integer(std::int64_t value) noexcept {
  Number n;
  n.int_ = value;
  return n;
}

Number Number::from_float(double value) noexcept {
  Number n;
  n.float_ = value;
  n.kind_ = NumberKind::Float;
  return n;
}

Number Number::big_integer(mpz_class value) {
  // The size is read before the value is moved into the box. Zero has no limbs and charges
  // nothing.
  NumberWorkMeter::charge(mpz_size(value.get_mpz_t()));
  Number n;
  n.big_ = new detail::BigIntegerBox{{}, {}, {}, std::move(value), {}};
  n.kind_ = NumberKind::BigInteger;
  return n;
}

Number Number::rational(mpq_class value) {
  NumberWorkMeter::charge(mpz_size(value.get_num_mpz_t()) + mpz_size(value.get_den_mpz_t()));
  Number n;
  // No retain follows, because the fresh count stands for the Number returned. The false marks the
  // fraction as possibly unreduced, such as 4/2, so hashing has to reduce it.
  n.rat_ = new detail::RationalBox{{}, {}, {}, false, std::move(value), {}, {}};
  n.kind_ = NumberKind::Rational;
  return n;
}

Number Number::lowest_terms_rational(mpq_class value) {
  Number n = rational(std::move(value));
  // Writing to the box is allowed only here, while n is its sole owner and no hash has been taken.
  n.rat_->lowest_terms = true;
  return n;
}

Number Number::from_mpz(const mpz_class& value) {
  // 2^63 - 1 and -2^63 become Integers, while 2^63 becomes a BigInteger.
  if (mpz_fits_slong_p(value.get_mpz_t())) return integer(mpz_get_si(value.get_mpz_t()));
  return big_integer(value);
}

// These two accessors read the union without checking the kind, so the caller must. The reference
// lasts only while some Number holds the box.
const mpz_class& Number::big_integer_value() const noexcept { return big_->value; }
const mpq_class& Number::rational_value() const noexcept { return rat_->value; }
bool Number::known_lowest_terms() const noexcept { return kind_ == NumberKind::Rational && rat_->lowest_terms; }

mpq_class Number::to_mpq() const {
  switch (kind_) {
    case NumberKind::Integer: {
      mpz_class z;
      mpz_set_si(z.get_mpz_t(), int_);
      return mpq_class(z);
    }
    // A double for which the conversion yields nothing becomes 0, which the caller cannot tell
    // from a real zero.
    case NumberKind::Float: return mpq_from_double(float_).value_or(mpq_class(0));
    case NumberKind::BigInteger: return mpq_class(big_->value);
    case NumberKind::Rational: return rat_->value;
  }
  return mpq_class(0);
}

// A Float or a Rational gives 0 here, so callers check the kind first.
mpz_class Number::to_mpz() const {
  if (kind_ == NumberKind::BigInteger) return big_->value;
  mpz_class z;
  if (kind_ == NumberKind::Integer) mpz_set_si(z.get_mpz_t(), int_);
  return z;
}

double Number::to_float() const noexcept {
  switch (kind_) {
    case NumberKind::Integer: return static_cast<double>(int_);
    case NumberKind::Float: return float_;
    case NumberKind::BigInteger: return nearest_double(big_->value);
    case NumberKind::Rational: return nearest_double(rat_->value);
  }
  return 0.0;
}

bool Number::is_one() const noexcept {
  switch (kind_) {
    case NumberKind::Integer: return int_ == 1;
    // The tolerance accepts 1.00000000005, which operator== would tell apart from 1.0. A NaN fails
    // the comparison.
    case NumberKind::Float: return std::fabs(float_ - 1.0) < 1e-10;
    case NumberKind::BigInteger: return big_->value == 1;
    // Comparing the parts recognises an unreduced 3/3 without a division.
    case NumberKind::Rational: return rat_->value.get_num() == rat_->value.get_den();
  }
  return false;
}

bool Number::is_negative_one() const noexcept {
  switch (kind_) {
    case NumberKind::Integer: return int_ == -1;
    case NumberKind::Float: return std::fabs(float_ + 1.0) < 1e-10;
    case NumberKind::BigInteger: return big_->value == -1;
    case NumberKind::Rational: return rat_->value == -1;
  }
  return false;
}

bool Number::is_exact_zero() const noexcept {
  switch (kind_) {
    case NumberKind::Integer: return int_ == 0;
    case NumberKind::Float: return float_ == 0.0;
    case NumberKind::BigInteger: return sgn(big_->value) == 0;
    case NumberKind::Rational: return sgn(rat_->value) == 0;
  }
  return false;
}

int Number::sign() const noexcept {
  switch (kind_) {
    case NumberKind::Integer: return (int_ > 0) - (int_ < 0);
    case NumberKind::Float: return (float_ > 0) - (float_ < 0);
    case NumberKind::BigInteger: return sgn(big_->value);
    case NumberKind::Rational: return sgn(rat_->value);
  }
  return 0;
}

namespace {

// The value of an exact number as a fraction num/den with den > 0; false for
// a directly built rational with a zero denominator.
bool exact_parts(const Number& n, mpz_class& num, mpz_class& den) {
  // Rationals are handled first because to_mpz would give 0 for them.
  if (n.is_rational()) {
    num = n.rational_value().get_num();
    den = n.rational_value().get_den();
    if (sgn(den) == 0) return false;
    // Moves the sign to the numerator, so 1/-2 becomes -1/2.
    if (sgn(den) < 0) {
      num = -num;
      den = -den;
    }
    return true;
  }
  num = n.to_mpz();
  den = 1;
  return true;
}

}  // namespace

bool Number::operator==(const Number& other) const noexcept {
  if (kind_ == other.kind_) {
    switch (kind_) {
      case NumberKind::Integer: return int_ == other.int_;
      case NumberKind::Float: return float_ == other.float_;
      // Copies share a box, so equal pointers settle the answer without comparing limbs.
      case NumberKind::BigInteger: return big_ == other.big_ || big_->value == other.big_->value;
      case NumberKind::Rational:
        if (rat_ == other.rat_ || rat_->value == other.rat_->value) return true;
        break;  // a directly built rational need not be in lowest terms
    }
  }
  // Exact numbers are equal when their values are, whichever kinds hold
  // them: an integer beyond 64 bits may be a BigInteger or a Rational with
  // denominator 1, and 2, the Rational 2/1 and an unreduced 4/2 are one number.
  if (!is_exact() || !other.is_exact()) return false;
  mpz_class p, q, r, s;
  if (!exact_parts(*this, p, q) || !exact_parts(other, r, s)) return false;
  // Cross-multiplying avoids reduction: 4/2 against 2/1 gives 4 * 1 == 2 * 2. It needs both
  // denominators nonzero, since 0/0 would match everything.
  return p * s == r * q;
}

void Number::fmt_debug(std::string& out) const {
  switch (kind_) {
    case NumberKind::Integer:
      out += "Integer(";
      out += std::to_string(int_);
      break;
    case NumberKind::Float:
      out += "Float(";
      append_float_text(out, float_);
      break;
    case NumberKind::BigInteger:
      out += "BigInteger(";
      big_->text.append(big_->value, out);
      break;
    case NumberKind::Rational:
      out += "Rational(Ratio { numer: ";
      rat_->numerator_text.append(rat_->value.get_num(), out);
      out += ", denom: ";
      rat_->denominator_text.append(rat_->value.get_den(), out);
      out += " }";
      break;
  }
  // Closes the bracket that each case opened, so 5 prints as Integer(5).
  out += ')';
}

std::string Number::fmt_debug() const {
  std::string out;
  fmt_debug(out);
  return out;
}

namespace {

std::uint64_t hash_exact_integer(const mpz_class& value) noexcept { return Number::hash_of_whole(value.get_mpz_t()); }

// hash_mpz of the integer sign·magnitude, for a magnitude of one limb.
std::uint64_t hash_small_mpz(int sign, std::uint64_t magnitude) noexcept {
  // The unsigned sum wraps for a negative sign, giving 6, 7 or 8 for -1, 0 or 1.
  const std::uint64_t h = static_cast<std::uint64_t>(sign) + 7;
  return magnitude == 0 ? h : hash_mix(h, magnitude);
}

// The hash of a rational whose numerator and denominator fit 64 bits, in
// machine words; it agrees with the general path below.
std::uint64_t hash_small_rational(std::int64_t num, std::int64_t den) noexcept {
  const int sign = num == 0 ? 0 : (num < 0) == (den < 0) ? 1 : -1;
  const auto magnitude = [](std::int64_t v) {
    // Negating in unsigned arithmetic gives 2^63 for the most negative value, where signed
    // negation would overflow.
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  };
  std::uint64_t n = magnitude(num), d = magnitude(den);
  // The caller rules out a zero denominator, so the divisor is never 0. For 0/5 it is 5, leaving
  // 0/1, which hashes as the Integer 0.
  const std::uint64_t divisor = std::gcd(n, d);
  n /= divisor;
  d /= divisor;
  if (d == 1) {
    constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
    // Same cut as hash_of_whole: -2^63 fits an Integer but 2^63 does not. The fraction -2^63/-1
    // therefore goes on to the 0x33 hash, as a BigInteger of that value does.
    if (n < kMostNegative || (sign < 0 && n == kMostNegative))
      return Number::hash_of_integer(static_cast<std::int64_t>(sign < 0 ? std::uint64_t{0} - n : n));
    return hash_mix(0x33, hash_small_mpz(sign, n));
  }
  // For 4/-6 this mixes sign -1 with 2, then 3 as a positive denominator, in the order
  // hash_of_large_rational uses.
  return hash_mix(hash_mix(0x44, hash_small_mpz(sign, n)), hash_small_mpz(1, d));
}

}  // namespace

std::uint64_t Number::hash() const noexcept {
  switch (kind_) {
    case NumberKind::Integer: return hash_of_integer(int_);
    case NumberKind::Float: {
      const double v = float_ == 0.0 ? 0.0 : float_;  // 0.0 and -0.0 are equal
      std::uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      // A Float never equals an exact number, so its hash need not agree with theirs.
      return hash_mix(0x22, bits);
    }
    case NumberKind::BigInteger: return big_->hash.get([this] { return hash_exact_integer(big_->value); });
    case NumberKind::Rational:
      // Kept with the box: sums and products hash their coefficients at
      // every node they build.
      return rat_->hash.get([this] {
        const mpq_class& q = rat_->value;
        // A zero denominator takes the long path, because the short one would divide by a gcd of 0
        // for 0/0.
        if (mpz_fits_slong_p(q.get_num_mpz_t()) && mpz_fits_slong_p(q.get_den_mpz_t()) && sgn(q.get_den()) != 0)
          return hash_small_rational(mpz_get_si(q.get_num_mpz_t()), mpz_get_si(q.get_den_mpz_t()));
        return hash_of_large_rational();
      });
  }
  return 0;
}

// The hash of the reduced value of a Rational beyond 64-bit parts.
std::uint64_t Number::hash_of_large_rational() const noexcept {
  mpz_class num, den;
  // Values with a zero denominator share one fixed hash, so those with identical parts, which
  // compare equal, still agree.
  if (!exact_parts(*this, num, den)) return 0x44;
  const mpz_class divisor = rat_->lowest_terms ? mpz_class(1) : gcd(num, den);
  if (divisor != 1) {
    num /= divisor;
    den /= divisor;
  }
  // A whole value must hash as an integer does: 2^65/2 reduces to 2^64 and gets the hash of that
  // BigInteger.
  if (den == 1) return hash_exact_integer(num);
  return hash_mix(hash_mix(0x44, hash_mpz(num.get_mpz_t())), hash_mpz(den.get_mpz_t()));
}

}  // namespace quorvane::core
