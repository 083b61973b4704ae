#pragma once
// Reference values in GMP floats of 400 bits, computed here from their
// series and owing nothing to the engine's arithmetic: e^a, π, sin and
// cos of small angles, erfc far out, and the double a value rounds to.
#include <cmath>

#include <gmpxx.h>

namespace test_support {

inline constexpr mp_bitcnt_t kReferenceBits = 400;

inline mpf_class reference(const mpq_class& q) { return mpf_class(q, kReferenceBits); }

// Σ x^k / k! for |x| ≤ 1/2, until the terms pass below 2^-420.
inline mpf_class exp_series(const mpf_class& x) {
  mpf_class sum(1, kReferenceBits), term(1, kReferenceBits);
  const mpf_class tiny = reference(mpq_class(1, mpz_class(1) << 420));
  for (unsigned long k = 1; abs(term) > tiny; ++k) {
    term = term * x / k;
    sum += term;
  }
  return sum;
}

// e^a as (e^(a / 2^s))^(2^s) with |a / 2^s| ≤ 1/2.
inline mpf_class reference_exp(const mpq_class& a) {
  mpf_class x = reference(a);
  unsigned s = 0;
  while (abs(x) > 0.5) {
    x /= 2;
    ++s;
  }
  mpf_class value = exp_series(x);
  for (unsigned i = 0; i < s; ++i) value *= value;
  return value;
}

// arctan(1/n) for a whole n ≥ 2, from its series.
inline mpf_class arctan_of_reciprocal(unsigned long n) {
  mpf_class sum(0, kReferenceBits), power = reference(mpq_class(1, n));
  const mpf_class tiny = reference(mpq_class(1, mpz_class(1) << 420));
  const mpf_class n2(n * n, kReferenceBits);
  for (unsigned long k = 0; power > tiny; ++k) {
    const mpf_class term = power / (2 * k + 1);
    if (k % 2 == 0) sum += term;
    else sum -= term;
    power /= n2;
  }
  return sum;
}

// Machin's formula, π = 16 arctan(1/5) - 4 arctan(1/239).
inline const mpf_class& reference_pi() {
  static const mpf_class* const pi = new mpf_class(16 * arctan_of_reciprocal(5) - 4 * arctan_of_reciprocal(239));
  return *pi;
}

// sin x (odd) or cos x from the series, for |x| of a few units at most.
inline mpf_class reference_sin(const mpf_class& x) {
  mpf_class sum(0, kReferenceBits), term(x, kReferenceBits);
  const mpf_class tiny = reference(mpq_class(1, mpz_class(1) << 420)) * abs(x);
  for (unsigned long k = 1; abs(term) > tiny; k += 2) {
    sum += term;
    term = -term * x * x / ((k + 1) * (k + 2));
  }
  return sum;
}

// erfc(x) for x ≥ 5 from Laplace's continued fraction,
// e^(-x²) / √π / (x + (1/2) / (x + (2/2) / (x + (3/2) / (x + …)))),
// taken from 4000 levels up, far past where it settles to 400 bits.
inline mpf_class reference_erfc(const mpq_class& x) {
  const mpf_class fx = reference(x);
  mpf_class tail(fx, kReferenceBits);
  for (unsigned long n = 4000; n >= 1; --n) tail = fx + mpf_class(n, kReferenceBits) / 2 / tail;
  return reference_exp(-x * x) / (sqrt(reference_pi()) * tail);
}

// The double of v, truncated toward zero (a unit of the last place at
// most), ±∞ past the doubles, a subnormal or zero below them.
inline double to_double(const mpf_class& v) {
  long e = 0;
  const double m = mpf_get_d_2exp(&e, v.get_mpf_t());
  if (e > 2000) return std::copysign(HUGE_VAL, m);
  if (e < -2000) return std::copysign(0.0, m);
  return std::ldexp(m, static_cast<int>(e));
}

}  // namespace test_support
