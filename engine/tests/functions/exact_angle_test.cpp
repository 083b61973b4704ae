#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <gmpxx.h>

#include "functions/numeric/exact_angle.hpp"
#include "functions/numeric/pi_bits.hpp"
#include "support.hpp"

namespace quorvane {
namespace {

using namespace functions_test;
using numeric::CircularFunction;

// An independent reference: π by the Gauss–Legendre iteration in GMP
// floats, at twice the precision the engine uses, the angle reduced there,
// and sin and cos of the reduced angle summed from their Taylor series.
class Reference {
 public:
  explicit Reference(mp_bitcnt_t bits) : bits_(bits), pi_(0, bits) {
    mpf_class a(1, bits), b(0, bits), t(0.25, bits), p(1, bits), next(0, bits);
    b = sqrt(mpf_class(0.5, bits));
    for (int i = 0; i < 20; ++i) {
      next = (a + b) / 2;
      b = sqrt(a * b);
      t -= p * (a - next) * (a - next);
      a = next;
      p *= 2;
    }
    pi_ = (a + b) * (a + b) / (4 * t);
  }

  double value(CircularFunction f, const mpq_class& x) const {
    const mpf_class half_pi = pi_ / 2;
    mpf_class angle(x, bits_);
    mpf_class k = floor(angle / half_pi + 0.5);
    const mpf_class r = angle - k * half_pi;
    const long quadrant = static_cast<long>(mpz_fdiv_ui(mpz_class(k).get_mpz_t(), 4));
    const mpf_class s = series(r, 1), c = series(r, 0);
    const mpf_class sines[4] = {s, c, -s, -c};
    const mpf_class sin_x = sines[quadrant], cos_x = sines[(quadrant + 1) % 4];
    switch (f) {
      case CircularFunction::Sin: return nearest(sin_x);
      case CircularFunction::Cos: return nearest(cos_x);
      case CircularFunction::Tan: return nearest(sin_x / cos_x);
      case CircularFunction::Sec: return nearest(1 / cos_x);
      case CircularFunction::Csc: return nearest(1 / sin_x);
      case CircularFunction::Cot: return nearest(cos_x / sin_x);
    }
    return 0;
  }

 private:
  // v rounded to the nearest double (get_d truncates).
  static double nearest(const mpf_class& v) {
    const double d = v.get_d();
    double best = d;
    for (double c : {std::nextafter(d, INFINITY), std::nextafter(d, -INFINITY)})
      if (abs(v - c) < abs(v - best)) best = c;
    return best;
  }

  // Σ (−1)^k r^(2k+start) / (2k+start)!: sine for start 1, cosine for 0.
  mpf_class series(const mpf_class& r, unsigned long start) const {
    mpf_class term(start == 1 ? r : mpf_class(1, bits_), bits_), sum(0, bits_);
    const mpf_class r2 = r * r;
    for (unsigned long n = start; term != 0 && n < 4 * bits_; n += 2) {
      sum += term;
      term = -term * r2 / ((n + 1) * (n + 2));
      if (abs(term) < abs(sum) * mpf_class(1e-300) * mpf_class(1e-300)) break;
    }
    return sum;
  }

  mp_bitcnt_t bits_;
  mpf_class pi_;
};

TEST(ExactAngles, KnownValuesOfHugeIntegers) {
  const auto value = [](CircularFunction f, const char* x) {
    return numeric::exact_angle_value(f, Number::rational(mpq_class(x))).value();
  };
  EXPECT_EQ(value(CircularFunction::Sin, "10000000000000000000000"), -0.8522008497671888);
  EXPECT_EQ(value(CircularFunction::Cos, "100000000000000000000000"), -0.7130230032300483);
  EXPECT_EQ(value(CircularFunction::Sin, "100000000000000000000000"), 0.7011406398610784);
  EXPECT_EQ(ev::cos(big("100000000000000000000000")), E::floating(-0.7130230032300483));
  // Floats keep the C library's values; an angle past the bound stays a call.
  EXPECT_EQ(ev::sin(E::floating(1e22)), E::floating(std::sin(1e22)));
  mpz_class huge = 1;
  huge <<= numeric::kMaxExactAngleBits + 1;
  EXPECT_FALSE(numeric::exact_angle_value(CircularFunction::Sin, Number::big_integer(huge)));
  EXPECT_EQ(ev::tan(E::big_integer(huge)), call("tan", {E::big_integer(huge)}));
}

TEST(ExactAngles, PiBitsAgreeAtEveryPrecision) {
  const mpz_class wide = numeric::pi_bits(4000);
  for (std::uint64_t bits : {0u, 1u, 2u, 53u, 200u, 1000u, 3999u}) {
    const mpz_class narrow = numeric::pi_bits(bits);
    const mpz_class truncated = wide >> (4000 - bits);
    EXPECT_TRUE(narrow == truncated || narrow + 1 == truncated) << bits;
  }
  EXPECT_EQ(numeric::pi_bits(2), 12);  // π·4 = 12.57
}

TEST(ExactAngles, RandomIntegersAndRationalsMatchAnIndependentReduction) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(20261217);
  const Reference reference(2 * 1400 + 512);
  const mpz_class limit = [] {
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 10, 400);
    return v;
  }();
  for (int i = 0; i < 300; ++i) {
    // Sizes from a few bits to 10^400, half of them negative; every third
    // one a fraction with a denominator of up to 200 bits.
    const mpz_class shift = random.get_z_range(1329);
    mpz_class n = random.get_z_range(limit >> shift.get_ui());
    if (i % 2 == 1) n = -n;
    mpq_class x(n);
    if (i % 3 == 0) {
      x = mpq_class(n, random.get_z_bits(200) + 1);
      x.canonicalize();
    }
    const Number number = x.get_den() == 1 && x.get_num().fits_slong_p() ? Number::integer(x.get_num().get_si())
                                                                         : Number::rational(x);
    for (CircularFunction f : {CircularFunction::Sin, CircularFunction::Cos, CircularFunction::Tan, CircularFunction::Sec,
                               CircularFunction::Csc, CircularFunction::Cot}) {
      if (x == 0 && (f == CircularFunction::Csc || f == CircularFunction::Cot)) continue;
      const std::optional<double> v = numeric::exact_angle_value(f, number);
      ASSERT_TRUE(v) << x.get_str();
      // Both correctly rounded: equal to the last bit.
      EXPECT_EQ(*v, reference.value(f, x)) << x.get_str() << " f=" << static_cast<int>(f);
    }
  }
}

}  // namespace
}  // namespace quorvane
