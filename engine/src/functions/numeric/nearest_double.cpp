#include "functions/numeric/nearest_double.hpp"

#include <cmath>
#include <limits>

namespace quorvane::inline functions::numeric {

namespace {

// Binary exponents of doubles, with values written m·2^e, 1/2 ≤ m < 1: the
// normal range ends below 2^1024 and starts at 2^-1022, and every
// subnormal is a multiple of 2^-1074.
constexpr long kLargestExponent = 1024;
constexpr long kSmallestNormalExponent = -1021;
constexpr long kMantissaBits = 53;

}  // namespace

double nearest_double(const mpf_class& v) {
  const int sign = sgn(v);
  if (sign == 0) return 0.0;
  long exponent = 0;
  mpf_get_d_2exp(&exponent, v.get_mpf_t());
  if (exponent > kLargestExponent) return sign * std::numeric_limits<double>::infinity();
  // The bits the double keeps at this size: all 53 in the normal range, one
  // fewer for each binary place below it.
  const long kept = exponent >= kSmallestNormalExponent ? kMantissaBits
                                                        : kMantissaBits - (kSmallestNormalExponent - exponent);
  if (kept < 0) return sign * 0.0;
  // |v|·2^(kept − exponent) split into its integer part and the fraction
  // that decides the rounding; both steps are exact in GMP floats.
  mpf_class scaled(abs(v), mpf_get_prec(v.get_mpf_t()));
  const long shift = kept - exponent;
  if (shift >= 0) mpf_mul_2exp(scaled.get_mpf_t(), scaled.get_mpf_t(), static_cast<mp_bitcnt_t>(shift));
  else mpf_div_2exp(scaled.get_mpf_t(), scaled.get_mpf_t(), static_cast<mp_bitcnt_t>(-shift));
  const mpf_class whole = floor(scaled);
  mpz_class mantissa(whole);
  const mpf_class fraction = scaled - whole;
  const int half = mpf_cmp_d(fraction.get_mpf_t(), 0.5);
  if (half > 0 || (half == 0 && mpz_odd_p(mantissa.get_mpz_t()))) ++mantissa;
  // At most 2^53, exact in a double; the scaling is exact too, except that a
  // mantissa carried up to 2^53 at the top exponent overflows to infinity.
  const double magnitude = std::ldexp(mantissa.get_d(), static_cast<int>(-shift));
  return sign < 0 ? -magnitude : magnitude;
}

}  // namespace quorvane::functions::numeric
