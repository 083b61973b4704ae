#include "core/nearest_double.hpp"

#include <limits>

#include "core/big_float.hpp"

namespace quorvane::inline core {

namespace {

// MPFR rounds once to a double's 53 bits within the exponent range of the
// doubles, subnormals included (mpfr_subnormalize), for the duration of
// one conversion; the thread's own range comes back after it.
class DoubleRange {
 public:
  DoubleRange() noexcept : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
  }
  ~DoubleRange() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  DoubleRange(const DoubleRange&) = delete;
  DoubleRange& operator=(const DoubleRange&) = delete;

 private:
  mpfr_exp_t emin_;
  mpfr_exp_t emax_;
};

// `set` rounds the value into a 53-bit MPFR number and returns its ternary
// value; the double is that number once fitted to the double range.
template <class Set>
double nearest(Set set) {
  widen_big_float_range();
  mpfr_t r;
  mpfr_init2(r, 53);
  double d = 0.0;
  {
    DoubleRange range;
    int ternary = set(r);
    ternary = mpfr_check_range(r, ternary, MPFR_RNDN);
    mpfr_subnormalize(r, ternary, MPFR_RNDN);
    d = mpfr_get_d(r, MPFR_RNDN);
  }
  mpfr_clear(r);
  return d;
}

}  // namespace

double nearest_double(const mpz_class& v) {
  return nearest([&](mpfr_ptr r) { return mpfr_set_z(r, v.get_mpz_t(), MPFR_RNDN); });
}

double nearest_double(const mpq_class& v) {
  const int num_sign = sgn(v.get_num()), den_sign = sgn(v.get_den());
  if (den_sign == 0) {
    if (num_sign == 0) return std::numeric_limits<double>::quiet_NaN();
    return num_sign < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  if (num_sign == 0) return 0.0;
  // MPFR reads a rational with a positive denominator.
  if (den_sign < 0) {
    const mpq_class positive(-v.get_num(), -v.get_den());
    return nearest([&](mpfr_ptr r) { return mpfr_set_q(r, positive.get_mpq_t(), MPFR_RNDN); });
  }
  return nearest([&](mpfr_ptr r) { return mpfr_set_q(r, v.get_mpq_t(), MPFR_RNDN); });
}

double nearest_double(const mpf_class& v) {
  return nearest([&](mpfr_ptr r) { return mpfr_set_f(r, v.get_mpf_t(), MPFR_RNDN); });
}

}  // namespace quorvane::core
