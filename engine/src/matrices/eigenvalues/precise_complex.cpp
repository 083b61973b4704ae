/*
 * Complex arithmetic on pairs of MPFR floats. Operands are expected to share one precision, as the
 * arithmetic operators size their result by the left one. Every rounding is to nearest except in
 * magnitude, which rounds up. Apart from divide, which writes through its first argument, the
 * functions return fresh values, so the same number may serve as both operands.
 */
#include "matrices/eigenvalues/precise_complex.hpp"

namespace quorvane::inline matrices {

namespace {

constexpr mpfr_rnd_t kNearest = MPFR_RNDN;

}  // namespace

// The real part answers for both, since the constructor gives the two parts the same precision.
mpfr_prec_t precision_of(const PreciseComplex& z) { return mpfr_get_prec(z.re.get()); }

// Exact from 53 bits of precision up, the width of a double; below that the parts are rounded.
PreciseComplex precise_of(std::complex<double> z, mpfr_prec_t precision) {
  PreciseComplex out(precision);
  mpfr_set_d(out.re.get(), z.real(), kNearest);
  mpfr_set_d(out.im.get(), z.imag(), kNearest);
  return out;
}

// A fraction such as 1/3 has no finite binary form and is rounded here. The imaginary part keeps
// the +0 of the constructor, and that sign selects the upper side of the branch cuts below.
PreciseComplex precise_of(const mpq_class& q, mpfr_prec_t precision) {
  PreciseComplex out(precision);
  mpfr_set_q(out.re.get(), q.get_mpq_t(), kNearest);
  return out;
}

PreciseComplex operator+(const PreciseComplex& a, const PreciseComplex& b) {
  PreciseComplex out(precision_of(a));
  mpfr_add(out.re.get(), a.re.get(), b.re.get(), kNearest);
  mpfr_add(out.im.get(), a.im.get(), b.im.get(), kNearest);
  return out;
}

PreciseComplex operator-(const PreciseComplex& a, const PreciseComplex& b) {
  PreciseComplex out(precision_of(a));
  mpfr_sub(out.re.get(), a.re.get(), b.re.get(), kNearest);
  mpfr_sub(out.im.get(), a.im.get(), b.im.get(), kNearest);
  return out;
}

// Each part rounds one product into t and fuses the other with the final sum, so it is rounded
// twice and not three times. For (1 + 2i)(3 + 4i), t = 8 gives 3 − 8 = −5, then t = 6 gives 4 + 6
// = 10.
PreciseComplex operator*(const PreciseComplex& a, const PreciseComplex& b) {
  const mpfr_prec_t p = precision_of(a);
  PreciseComplex out(p);
  PreciseReal t(p);
  mpfr_mul(t.get(), a.im.get(), b.im.get(), kNearest);
  mpfr_fms(out.re.get(), a.re.get(), b.re.get(), t.get(), kNearest);
  mpfr_mul(t.get(), a.im.get(), b.re.get(), kNearest);
  mpfr_fma(out.im.get(), a.re.get(), b.im.get(), t.get(), kNearest);
  return out;
}

// On false the quotient is left as it was. It may be the same object as a or b, because both are
// fully read before it is written. (1 + 2i)/(3 + 4i) has numerator 11 + 2i and norm 25.
bool divide(PreciseComplex& quotient, const PreciseComplex& a, const PreciseComplex& b) {
  if (is_precise_zero(b)) return false;
  const mpfr_prec_t p = precision_of(a);
  // a·conj(b) / |b|²
  PreciseComplex conjugate = b;
  mpfr_neg(conjugate.im.get(), conjugate.im.get(), kNearest);
  PreciseComplex numerator = a * conjugate;
  PreciseReal norm(p), t(p);
  mpfr_mul(t.get(), b.im.get(), b.im.get(), kNearest);
  mpfr_fma(norm.get(), b.re.get(), b.re.get(), t.get(), kNearest);
  mpfr_div(quotient.re.get(), numerator.re.get(), norm.get(), kNearest);
  mpfr_div(quotient.im.get(), numerator.im.get(), norm.get(), kNearest);
  return true;
}

// Rounding up means the result is never below the true |z|, so it can serve as an upper bound.
PreciseReal magnitude(const PreciseComplex& z) {
  PreciseReal out(precision_of(z));
  mpfr_hypot(out.get(), z.re.get(), z.im.get(), MPFR_RNDU);
  return out;
}

bool is_precise_zero(const PreciseComplex& z) { return mpfr_zero_p(z.re.get()) && mpfr_zero_p(z.im.get()); }

// Uses eˣ·(cos y + i·sin y). mpfr_sin_cos stores the sine first, hence the order s, c.
PreciseComplex precise_exp(const PreciseComplex& z) {
  const mpfr_prec_t p = precision_of(z);
  PreciseComplex out(p);
  PreciseReal scale(p), s(p), c(p);
  mpfr_exp(scale.get(), z.re.get(), kNearest);
  mpfr_sin_cos(s.get(), c.get(), z.im.get(), kNearest);
  mpfr_mul(out.re.get(), scale.get(), c.get(), kNearest);
  mpfr_mul(out.im.get(), scale.get(), s.get(), kNearest);
  return out;
}

// With t = √((|z| + |x|)/2): (t, y/(2t)) for x ≥ 0, (|y|/(2t), ±t) with
// the sign of y for x < 0, so that neither part cancels.
PreciseComplex precise_sqrt(const PreciseComplex& z) {
  const mpfr_prec_t p = precision_of(z);
  PreciseComplex out(p);
  // For zero, t would be 0 and the division y/t below would give NaN.
  if (is_precise_zero(z)) return out;
  PreciseReal r = magnitude(z), t(p), ax(p);
  mpfr_hypot(r.get(), z.re.get(), z.im.get(), kNearest);
  mpfr_abs(ax.get(), z.re.get(), kNearest);
  // Both summands are non-negative, so nothing cancels. For 3 + 4i, t = √((5 + 3)/2) = 2 and other
  // = 1, giving 2 + i; for −3 + 4i the same two values give 1 + 2i.
  mpfr_add(t.get(), r.get(), ax.get(), kNearest);
  mpfr_div_2ui(t.get(), t.get(), 1, kNearest);
  mpfr_sqrt(t.get(), t.get(), kNearest);
  PreciseReal other(p);
  mpfr_div(other.get(), z.im.get(), t.get(), kNearest);
  mpfr_div_2ui(other.get(), other.get(), 1, kNearest);
  if (mpfr_sgn(z.re.get()) >= 0) {
    mpfr_set(out.re.get(), t.get(), kNearest);
    mpfr_set(out.im.get(), other.get(), kNearest);
  } else {
    mpfr_abs(out.re.get(), other.get(), kNearest);
    // The sign bit is read instead of comparing with zero, so a signed zero counts: −4 gives 2i
    // with an imaginary part of +0 and −2i with −0.
    mpfr_setsign(out.im.get(), t.get(), mpfr_signbit(z.im.get()), kNearest);
  }
  return out;
}

// Computes ln|z| + i·arg z. Zero is not refused: its real part becomes −∞, so a caller that needs
// a finite value must rule it out first. −1 with an imaginary part of +0 gives πi.
PreciseComplex precise_log(const PreciseComplex& z) {
  const mpfr_prec_t p = precision_of(z);
  PreciseComplex out(p);
  PreciseReal r(p);
  mpfr_hypot(r.get(), z.re.get(), z.im.get(), kNearest);
  mpfr_log(out.re.get(), r.get(), kNearest);
  mpfr_atan2(out.im.get(), z.im.get(), z.re.get(), kNearest);
  return out;
}

}  // namespace quorvane::matrices
