#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include <gmpxx.h>

#include "core/hashing.hpp"

namespace quorvane::inline core {

enum class NumberKind : std::uint8_t { Integer, Float, BigInteger, Rational };

namespace detail {
struct BigIntegerBox;
struct RationalBox;
}  // namespace detail

// The numeric leaf of an expression: a 64-bit integer, a 64-bit float, an
// arbitrary-precision integer or an arbitrary-precision rational. Integer and
// Float live inline; the arbitrary-precision kinds hold an immutable value
// that copies share.
class Number {
 public:
  Number() noexcept : int_(0), kind_(NumberKind::Integer) {}
  Number(const Number& other) noexcept : int_(other.int_), kind_(other.kind_) {
    if (boxed()) retain_box(kind_, box_);
  }
  Number(Number&& other) noexcept : int_(other.int_), kind_(other.kind_) { other.clear(); }
  // Both assignments take the new value before dropping the old one.
  Number& operator=(const Number& other) noexcept {
    Number copy(other);
    swap(copy);
    return *this;
  }
  Number& operator=(Number&& other) noexcept {
    Number taken(std::move(other));
    swap(taken);
    return *this;
  }
  ~Number() {
    if (boxed()) release_box(kind_, box_);
  }
  void swap(Number& other) noexcept {
    std::swap(int_, other.int_);
    std::swap(kind_, other.kind_);
  }

  static Number integer(std::int64_t value) noexcept;
  static Number from_float(double value) noexcept;
  // A BigInteger holding the value as given, even when it would fit 64 bits.
  static Number big_integer(mpz_class value);
  // A Rational holding the value as given (no reduction, no demotion).
  static Number rational(mpq_class value);
  // A Rational of a value the caller knows to be in lowest terms with a
  // positive denominator (as GMP's arithmetic leaves it); no demotion.
  static Number lowest_terms_rational(mpq_class value);
  // Integer when the value fits the signed 64-bit range, else BigInteger.
  static Number from_mpz(const mpz_class& value);

  NumberKind kind() const noexcept { return kind_; }
  bool is_integer() const noexcept { return kind_ == NumberKind::Integer; }
  bool is_float() const noexcept { return kind_ == NumberKind::Float; }
  bool is_big_integer() const noexcept { return kind_ == NumberKind::BigInteger; }
  bool is_rational() const noexcept { return kind_ == NumberKind::Rational; }
  bool is_exact() const noexcept { return kind_ != NumberKind::Float; }

  std::int64_t integer_value() const noexcept { return int_; }
  double float_value() const noexcept { return float_; }
  const mpz_class& big_integer_value() const noexcept;
  const mpq_class& rational_value() const noexcept;
  // A Rational made by lowest_terms_rational: reducing it changes nothing.
  bool known_lowest_terms() const noexcept;

  // The exact value of an exact kind (a Float gives its exact binary value).
  mpq_class to_mpq() const;
  // The integer value of Integer and BigInteger kinds.
  mpz_class to_mpz() const;

  // The nearest f64 (core/nearest_double.hpp); never fails.
  double to_float() const noexcept;
  bool is_one() const noexcept;
  bool is_negative_one() const noexcept;
  // True for an exact zero of any exact kind, or a Float zero.
  bool is_exact_zero() const noexcept;
  // Sign of the value: -1, 0 or 1 (a NaN gives 0).
  int sign() const noexcept;

  // Equality of values: a Float equals only a Float (IEEE equality); exact
  // numbers are equal when their values are, whichever kinds hold them.
  bool operator==(const Number& other) const noexcept;

  std::string fmt_debug() const;
  void fmt_debug(std::string& out) const;
  std::uint64_t hash() const noexcept;
  // The hash of the Integer value, shared by every exact kind holding it.
  static std::uint64_t hash_of_integer(std::int64_t value) noexcept {
    return hash_mix(0x11, static_cast<std::uint64_t>(value));
  }
  // The hash of a whole number, whichever exact kind holds it: that of the
  // Integer where the value fits 64 bits, read from GMP's record in place.
  static std::uint64_t hash_of_whole(mpz_srcptr value) noexcept {
    const int size = value->_mp_size;
    if (size == 0) return hash_of_integer(0);
    if (size == 1 || size == -1) {
      const std::uint64_t magnitude = value->_mp_d[0];
      constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
      if (magnitude < kMostNegative || (size < 0 && magnitude == kMostNegative))
        return hash_of_integer(static_cast<std::int64_t>(size < 0 ? 0 - magnitude : magnitude));
    }
    return hash_mix(0x33, hash_mpz(value));
  }

 private:
  friend class Expression;
  // The arbitrary-precision kinds hold a shared box.
  bool boxed() const noexcept { return kind_ >= NumberKind::BigInteger; }
  void clear() noexcept {
    int_ = 0;
    kind_ = NumberKind::Integer;
  }
  static void retain_box(NumberKind kind, void* box) noexcept;
  static void release_box(NumberKind kind, void* box) noexcept;
  std::uint64_t hash_of_large_rational() const noexcept;

  union {
    std::int64_t int_;
    double float_;
    detail::BigIntegerBox* big_;
    detail::RationalBox* rat_;
    void* box_;
  };
  NumberKind kind_;
};

}  // namespace quorvane::core
