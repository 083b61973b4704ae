/*
 * Manages one mpfr_t per value: the constructors initialise it, the destructor clears it, and
 * moves swap it rather than steal it, so a moved-from value can still be used and destroyed. A new
 * value first widens the calling thread's exponent range. Sums and products take the larger
 * precision of their operands.
 */
#include "core/big_float.hpp"

#include <algorithm>
#include <utility>

namespace quorvane::inline core {

namespace {

// MPFR keeps the constants it has worked out (π, ln 2) for each thread;
// they are freed when the thread that made them ends.
struct ThreadCaches {
  bool widened = false;
  ~ThreadCaches() { mpfr_free_cache(); }
};

}  // namespace

void widen_big_float_range() noexcept {
  // MPFR's range belongs to a thread, so the flag must too; making this object also arranges the
  // cache release at thread end.
  thread_local ThreadCaches caches;
  if (caches.widened) return;
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  caches.widened = true;
}

BigFloat::BigFloat(mpfr_prec_t bits) {
  widen_big_float_range();
  mpfr_init2(value_, std::clamp<mpfr_prec_t>(bits, MPFR_PREC_MIN, MPFR_PREC_MAX));
  // mpfr_init2 leaves a NaN, so the value is set to +0.
  mpfr_set_zero(value_, 1);
}

BigFloat::BigFloat(const BigFloat& other) {
  widen_big_float_range();
  mpfr_init2(value_, mpfr_get_prec(other.value_));
  mpfr_set(value_, other.value_, MPFR_RNDN);
}

// The new zero goes to the other side of the swap.
BigFloat::BigFloat(BigFloat&& other) noexcept : BigFloat(mpfr_get_prec(other.value_)) { mpfr_swap(value_, other.value_); }

BigFloat& BigFloat::operator=(const BigFloat& other) {
  if (this != &other) {
    // mpfr_set_prec discards the old value, which is why self-assignment is excluded.
    mpfr_set_prec(value_, mpfr_get_prec(other.value_));
    mpfr_set(value_, other.value_, MPFR_RNDN);
  }
  return *this;
}

BigFloat& BigFloat::operator=(BigFloat&& other) noexcept {
  mpfr_swap(value_, other.value_);
  return *this;
}

BigFloat::~BigFloat() { mpfr_clear(value_); }

BigFloat BigFloat::of(double v, mpfr_prec_t bits) {
  // A double has 53 significant bits, so its conversion stays exact even when fewer are asked for.
  BigFloat r(std::max<mpfr_prec_t>(bits, 53));
  mpfr_set_d(r.value_, v, MPFR_RNDN);
  return r;
}

BigFloat BigFloat::of(const mpz_class& v, mpfr_prec_t bits) {
  BigFloat r(bits);
  mpfr_set_z(r.value_, v.get_mpz_t(), MPFR_RNDN);
  return r;
}

BigFloat BigFloat::of(const mpq_class& v, mpfr_prec_t bits) {
  BigFloat r(bits);
  mpfr_set_q(r.value_, v.get_mpq_t(), MPFR_RNDN);
  return r;
}

BigFloat operator*(const BigFloat& x, const BigFloat& y) {
  BigFloat r(std::max(mpfr_get_prec(x.value_), mpfr_get_prec(y.value_)));
  mpfr_mul(r.value_, x.value_, y.value_, MPFR_RNDN);
  return r;
}

BigFloat operator+(const BigFloat& x, const BigFloat& y) {
  BigFloat r(std::max(mpfr_get_prec(x.value_), mpfr_get_prec(y.value_)));
  mpfr_add(r.value_, x.value_, y.value_, MPFR_RNDN);
  return r;
}

BigFloat operator-(const BigFloat& x) {
  BigFloat r(mpfr_get_prec(x.value_));
  mpfr_neg(r.value_, x.value_, MPFR_RNDN);
  return r;
}

BigFloat BigFloat::pow(const mpz_class& n) const {
  BigFloat r(mpfr_get_prec(value_));
  mpfr_pow_z(r.value_, value_, n.get_mpz_t(), MPFR_RNDN);
  return r;
}

}  // namespace quorvane::core
