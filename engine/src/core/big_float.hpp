#pragma once
// Binary floating-point numbers of any precision and an exponent range far
// beyond the doubles (MPFR's widest, about ±2^62 bits): values that the
// doubles lose (e^800, e^-800, 10^-400 · sin(1)) keep their scale, and
// their nearest double is taken once at the end. Every operation rounds to
// nearest, each to the precision of its result.
//
// MPFR's exponent range is state of each thread; every BigFloat made on a
// thread widens it there first, so the engine's own thread and its worker
// threads each compute in the widest range.
#include <optional>

#include <gmpxx.h>
#include <mpfr.h>

namespace quorvane::inline core {

class BigFloat {
 public:
  // Bits of the values worked out from exact input: enough that a value
  // built by a few dozen roundings, or a sum that cancels up to 60 bits,
  // still rounds to its double within a unit in the last place.
  static constexpr mpfr_prec_t kWorkingBits = 128;

  explicit BigFloat(mpfr_prec_t bits = kWorkingBits);
  BigFloat(const BigFloat& other);
  BigFloat(BigFloat&& other) noexcept;
  BigFloat& operator=(const BigFloat& other);
  BigFloat& operator=(BigFloat&& other) noexcept;
  ~BigFloat();

  static BigFloat of(double v, mpfr_prec_t bits = kWorkingBits);
  static BigFloat of(const mpz_class& v, mpfr_prec_t bits = kWorkingBits);
  static BigFloat of(const mpq_class& v, mpfr_prec_t bits = kWorkingBits);

  mpfr_ptr get() noexcept { return value_; }
  mpfr_srcptr get() const noexcept { return value_; }

  bool is_zero() const noexcept { return mpfr_zero_p(value_) != 0; }
  // Neither NaN nor infinite.
  bool is_finite() const noexcept { return mpfr_number_p(value_) != 0; }
  int sign() const noexcept { return mpfr_sgn(value_); }
  // e with 2^(e−1) ≤ |v| < 2^e, for a finite nonzero value.
  long exponent() const noexcept { return mpfr_get_exp(value_); }

  // The double nearest, ties to even: a subnormal or a signed zero below
  // the normal doubles, ±∞ from half a unit past the largest.
  double to_double() const noexcept { return mpfr_get_d(value_, MPFR_RNDN); }

  friend BigFloat operator*(const BigFloat& x, const BigFloat& y);
  friend BigFloat operator+(const BigFloat& x, const BigFloat& y);
  friend BigFloat operator-(const BigFloat& x);
  // x^n for an integer n; 1/x for n = −1.
  BigFloat pow(const mpz_class& n) const;

 private:
  mpfr_t value_;
};

// Widens MPFR's exponent range on the calling thread, once; MPFR's caches
// of that thread are freed when it ends.
void widen_big_float_range() noexcept;

}  // namespace quorvane::core
