#pragma once
// Complex numbers of MPFR floats at one working precision: the arithmetic
// of the matrix functions of exact matrices, whose eigenvalues may lie too
// close together for doubles to tell their interpolation apart, and whose
// values may leave the range of doubles.
#include <complex>

#include <gmpxx.h>
#include <mpfr.h>

namespace quorvane::inline matrices {

// One MPFR float that owns its storage.
class PreciseReal {
 public:
  explicit PreciseReal(mpfr_prec_t precision) { mpfr_init2(v_, precision); mpfr_set_zero(v_, 1); }
  PreciseReal(const PreciseReal& other) {
    mpfr_init2(v_, mpfr_get_prec(other.v_));
    mpfr_set(v_, other.v_, MPFR_RNDN);
  }
  PreciseReal(PreciseReal&& other) noexcept : PreciseReal(MPFR_PREC_MIN) { mpfr_swap(v_, other.v_); }
  PreciseReal& operator=(const PreciseReal& other) {
    if (this != &other) {
      mpfr_set_prec(v_, mpfr_get_prec(other.v_));
      mpfr_set(v_, other.v_, MPFR_RNDN);
    }
    return *this;
  }
  PreciseReal& operator=(PreciseReal&& other) noexcept {
    mpfr_swap(v_, other.v_);
    return *this;
  }
  ~PreciseReal() { mpfr_clear(v_); }

  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }

 private:
  mpfr_t v_;
};

struct PreciseComplex {
  PreciseReal re, im;
  explicit PreciseComplex(mpfr_prec_t precision) : re(precision), im(precision) {}
};

mpfr_prec_t precision_of(const PreciseComplex& z);
PreciseComplex precise_of(std::complex<double> z, mpfr_prec_t precision);
PreciseComplex precise_of(const mpq_class& q, mpfr_prec_t precision);

PreciseComplex operator+(const PreciseComplex& a, const PreciseComplex& b);
PreciseComplex operator-(const PreciseComplex& a, const PreciseComplex& b);
PreciseComplex operator*(const PreciseComplex& a, const PreciseComplex& b);
// False for a zero divisor.
bool divide(PreciseComplex& quotient, const PreciseComplex& a, const PreciseComplex& b);

// |z| rounded up, and whether z is exactly zero.
PreciseReal magnitude(const PreciseComplex& z);
bool is_precise_zero(const PreciseComplex& z);

// The principal branches: exp, √ (the root with a non-negative real part,
// +i·√|x| on the negative axis), ln (argument in (−π, π]).
PreciseComplex precise_exp(const PreciseComplex& z);
PreciseComplex precise_sqrt(const PreciseComplex& z);
PreciseComplex precise_log(const PreciseComplex& z);

}  // namespace quorvane::matrices
