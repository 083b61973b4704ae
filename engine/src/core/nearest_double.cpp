#include "core/nearest_double.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane::inline core {

namespace {

// Doubles in binary: 53 significant bits, 2^1023 the largest power of two
// below the overflow at 2^1024, and 2^-1074 the unit of the subnormals.
constexpr long kMantissaBits = 53;
constexpr long kLargestExponent = 1023;
constexpr long kSmallestUnitExponent = -1074;

long bit_length(const mpz_class& v) { return static_cast<long>(mpz_sizeinbase(v.get_mpz_t(), 2)); }

double signed_value(bool negative, double magnitude) { return negative ? -magnitude : magnitude; }

// a/b rounded to the nearest double, ties to even, for integers a, b > 0.
// With 2^k ≤ a/b < 2^(k+1), the double's unit there is 2^u, u = k − 52 in
// the normal range and −1074 below it; the quotient a/b / 2^u is split
// exactly into its integer part q (at most 53 bits) and a remainder, which
// rounds q once. q·2^u is then exact in a double, or overflows to infinity
// when q carries up to 2^53 at the top exponent.
double nearest_quotient(const mpz_class& a, const mpz_class& b) {
  const double infinity = std::numeric_limits<double>::infinity();
  // 2^(e−1) < a/b < 2^(e+1): beyond these bounds the result is known
  // before any shift, which keeps every shift below about 1100 bits.
  const long e = bit_length(a) - bit_length(b);
  if (e - 1 > kLargestExponent) return infinity;
  if (e + 1 <= kSmallestUnitExponent - 1) return 0.0;  // a/b < 2^-1075, half the smallest subnormal
  mpz_class num = a, den = b;
  if (e >= 0) den <<= static_cast<mp_bitcnt_t>(e);
  else num <<= static_cast<mp_bitcnt_t>(-e);
  const long k = num >= den ? e : e - 1;
  if (k > kLargestExponent) return infinity;
  const long unit = std::max(k - (kMantissaBits - 1), kSmallestUnitExponent);
  num = a, den = b;
  if (unit <= 0) num <<= static_cast<mp_bitcnt_t>(-unit);
  else den <<= static_cast<mp_bitcnt_t>(unit);
  mpz_class q, r;
  mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
  r <<= 1;
  const int half = cmp(r, den);
  if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
  return std::ldexp(mpz_get_d(q.get_mpz_t()), static_cast<int>(unit));
}

}  // namespace

double nearest_double(const mpz_class& v) {
  if (sgn(v) == 0) return 0.0;
  return signed_value(sgn(v) < 0, nearest_quotient(abs(v), mpz_class(1)));
}

double nearest_double(const mpq_class& v) {
  const int num_sign = sgn(v.get_num()), den_sign = sgn(v.get_den());
  if (den_sign == 0) {
    if (num_sign == 0) return std::numeric_limits<double>::quiet_NaN();
    return signed_value(num_sign < 0, std::numeric_limits<double>::infinity());
  }
  if (num_sign == 0) return 0.0;
  return signed_value(num_sign != den_sign, nearest_quotient(abs(v.get_num()), abs(v.get_den())));
}

double nearest_double(const mpf_class& v) {
  const int sign = sgn(v);
  if (sign == 0) return 0.0;
  // 2^(e−1) ≤ |v| < 2^e. The exact rational of v has as many bits as its
  // exponent, so values far past the double range are settled first.
  long e = 0;
  mpf_get_d_2exp(&e, v.get_mpf_t());
  if (e - 1 > kLargestExponent) return signed_value(sign < 0, std::numeric_limits<double>::infinity());
  if (e <= kSmallestUnitExponent - 1) return signed_value(sign < 0, 0.0);
  mpq_class exact;
  mpq_set_f(exact.get_mpq_t(), v.get_mpf_t());
  return nearest_double(exact);
}

}  // namespace quorvane::core
