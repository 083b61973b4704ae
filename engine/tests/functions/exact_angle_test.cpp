#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>
#include <functional>

#include <gmpxx.h>

#include "core/evaluation/numeric.hpp"
#include "functions/numeric/exact_angle.hpp"
#include "functions/numeric/pi_bits.hpp"
#include "simplify/exact_arithmetic.hpp"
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

  const mpf_class& pi() const { return pi_; }

  // f(x + pi_multiple·π).
  double value(CircularFunction f, const mpq_class& x, const mpq_class& pi_multiple = 0) const {
    const mpf_class half_pi = pi_ / 2;
    const mpf_class angle = mpf_class(x, bits_) + mpf_class(pi_multiple, bits_) * pi_;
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
  // v rounded to the nearest double by the C library's reading of its first
  // 40 significant digits, which also gives the infinities and subnormals
  // past the double range.
  static double nearest(const mpf_class& v) {
    char text[80];
    gmp_snprintf(text, sizeof text, "%.40Fe", v.get_mpf_t());
    return std::strtod(text, nullptr);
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

// The convergents h/k of the continued fraction of x whose denominators
// have at most max_bits bits, in order.
std::vector<mpq_class> convergents(mpq_class x, std::size_t max_bits) {
  std::vector<mpq_class> out;
  mpz_class h_before = 0, k_before = 1, h = 1, k = 0;
  while (true) {
    mpz_class a;
    mpz_fdiv_q(a.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
    const mpz_class h_next = a * h + h_before, k_next = a * k + k_before;
    if (mpz_sizeinbase(k_next.get_mpz_t(), 2) > max_bits) return out;
    h_before = h, k_before = k, h = h_next, k = k_next;
    out.emplace_back(h, k);
    x -= a;
    if (x == 0) return out;
    x = 1 / x;
  }
}

mpq_class power_of_ten(long e) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
  return e < 0 ? mpq_class(1, p) : mpq_class(p);
}

constexpr CircularFunction kAllSix[] = {CircularFunction::Sin, CircularFunction::Cos, CircularFunction::Tan,
                                        CircularFunction::Sec, CircularFunction::Csc, CircularFunction::Cot};

TEST(ExactAngles, ValuesPastTheDoubleRangeMatchTheReference) {
  const Reference reference(2 * 1400 + 512);
  const mpq_class pi(reference.pi());
  struct Case {
    mpq_class x;
    std::vector<CircularFunction> infinite;  // the functions whose value passes the double range
  };
  std::vector<Case> cases = {
      {power_of_ten(-20), {}},
      {power_of_ten(-310), {CircularFunction::Csc, CircularFunction::Cot}},
      {-power_of_ten(-310), {CircularFunction::Csc, CircularFunction::Cot}},
      {power_of_ten(-400), {CircularFunction::Csc, CircularFunction::Cot}},
      {power_of_ten(-3000), {CircularFunction::Csc, CircularFunction::Cot}},
      {mpq_class(3, 4) - power_of_ten(-50), {}},
      {mpq_class(3, 4), {}},
  };
  // Integers next to multiples of π (numerators of its convergents) and
  // next to odd multiples of π/2 (those of π/2 over an odd denominator),
  // past 10^309, so within 10^-309 of the pole; then convergents of both
  // with denominators past 10^160, within 10^-320 of it.
  const mpq_class limit = power_of_ten(309), close = power_of_ten(160);
  const auto take_two = [&](const mpq_class& of, auto near, auto angle, std::vector<CircularFunction> infinite) {
    int taken = 0;
    for (const mpq_class& c : convergents(of, 1100))
      if (near(c) && taken < 2) {
        cases.push_back({angle(c), infinite});
        ++taken;
      }
    return taken;
  };
  const auto numerator = [](const mpq_class& c) { return mpq_class(c.get_num()); };
  const auto itself = [](const mpq_class& c) { return c; };
  const auto past_limit = [&](const mpq_class& c) { return c.get_num() > limit; };
  const auto odd_past_limit = [&](const mpq_class& c) { return past_limit(c) && mpz_odd_p(c.get_den_mpz_t()); };
  const auto close_fraction = [&](const mpq_class& c) { return c.get_den() > close; };
  const std::vector<CircularFunction> sine_poles{CircularFunction::Csc, CircularFunction::Cot};
  const std::vector<CircularFunction> cosine_poles{CircularFunction::Tan, CircularFunction::Sec};
  EXPECT_EQ(take_two(pi, past_limit, numerator, sine_poles), 2);
  EXPECT_EQ(take_two(pi / 2, odd_past_limit, [](const mpq_class& c) { return mpq_class(-c.get_num()); }, cosine_poles), 2);
  EXPECT_EQ(take_two(pi, close_fraction, itself, sine_poles), 2);
  EXPECT_EQ(take_two(pi / 2, close_fraction, itself, cosine_poles), 2);
  for (const Case& c : cases) {
    const Number number = Number::rational(c.x);
    for (CircularFunction f : kAllSix) {
      const std::optional<double> v = numeric::exact_angle_value(f, number);
      ASSERT_TRUE(v) << c.x.get_str() << " f=" << static_cast<int>(f);
      EXPECT_EQ(*v, reference.value(f, c.x)) << c.x.get_str() << " f=" << static_cast<int>(f);
      const bool pole_side = std::find(c.infinite.begin(), c.infinite.end(), f) != c.infinite.end();
      EXPECT_EQ(std::isinf(*v), pole_side) << c.x.get_str() << " f=" << static_cast<int>(f);
    }
  }
}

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

// The numeric evaluation of f(x + b·π), the angle's parts exact.
Expression numeric_value(const char* f, const mpq_class& x, const mpq_class& b) {
  const Expression angle = E::add({E::mul({rational_expression(b), E::pi()}), rational_expression(x)});
  auto r = eval_numeric(E::function(f, {angle}));
  EXPECT_TRUE(r);
  return r ? *r : E();
}

constexpr std::pair<const char*, CircularFunction> kNamed[] = {
    {"sin", CircularFunction::Sin}, {"cos", CircularFunction::Cos}, {"tan", CircularFunction::Tan},
    {"sec", CircularFunction::Sec}, {"csc", CircularFunction::Csc}, {"cot", CircularFunction::Cot}};

// Random angles b·π and x + b·π: b an integer of up to 1200 bits or a
// fraction, x zero, an integer of up to 100 bits or a fraction; π as a
// double would lose every digit of them. Then q·π − p for convergents p/q
// of π, where x and b·π cancel to within 10^-100.
TEST(ExactAngles, MultiplesOfPiEvaluateNumericallyLikeTheReference) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(20261218);
  const Reference reference(2 * 1400 + 512);
  const auto integer = [&](unsigned long max_bits) {
    mpz_class n = random.get_z_bits(mpz_class(random.get_z_range(max_bits)).get_ui() + 1);
    return mpz_class(random.get_z_range(2)) == 0 ? n : mpz_class(-n);
  };
  std::vector<std::pair<mpq_class, mpq_class>> angles;  // (x, b)
  for (int i = 0; i < 150; ++i) {
    mpq_class b(integer(1200));
    if (i % 2 == 1) b /= mpz_class(random.get_z_bits(64)) + 3;
    mpq_class x = 0;
    if (i % 3 == 1) x = integer(100);
    if (i % 3 == 2) x = mpq_class(integer(100), mpz_class(random.get_z_bits(40)) + 1);
    b.canonicalize();
    x.canonicalize();
    // x = 0 with b whole or half is a multiple of π/2, tested below.
    if (b != 0 && !(x == 0 && (b.get_den() == 1 || b.get_den() == 2))) angles.emplace_back(x, b);
  }
  int close = 0;
  for (const mpq_class& c : convergents(mpq_class(reference.pi()), 1100))
    if (c.get_den() > power_of_ten(100).get_num() && close < 3) {
      angles.emplace_back(-c.get_num(), c.get_den());
      ++close;
    }
  ASSERT_EQ(close, 3);
  for (const auto& [x, b] : angles)
    for (const auto& [name, f] : kNamed)
      EXPECT_EQ(numeric_value(name, x, b), E::floating(reference.value(f, x, b)))
          << name << "(" << x.get_str() << " + " << b.get_str() << "·π)";
}

// On the multiples of π/2 the values are exact and the poles stay calls,
// however large the multiple.
TEST(ExactAngles, MultiplesOfHalfPiGiveExactValuesAndKeepPoles) {
  const mpq_class huge_even(mpz_class(1) << 3000), huge_odd = huge_even + 1;
  const struct {
    const char* f;
    mpq_class b;
    std::optional<double> value;
  } cases[] = {
      {"sin", huge_even, 0.0},     {"cos", huge_even, 1.0},        {"cos", huge_odd, -1.0},
      {"tan", huge_odd, 0.0},      {"sin", mpq_class(3, 2), -1.0}, {"cos", huge_odd / 2, 0.0},
      {"sec", huge_odd, -1.0},     {"csc", mpq_class(1, 2), 1.0},  {"cot", mpq_class(-1, 2), 0.0},
      {"csc", huge_even, {}},      {"cot", huge_odd, {}},          {"tan", huge_odd / 2, {}},
      {"sec", mpq_class(1, 2), {}}, {"sin", mpq_class(1, 6), 0.5},
  };
  for (const auto& c : cases) {
    const Expression angle = E::mul({rational_expression(c.b), E::pi()});
    const Expression expected = c.value ? E::floating(*c.value) : E::function(c.f, {angle});
    EXPECT_EQ(numeric_value(c.f, 0, c.b), expected) << c.f << "(" << c.b.get_str() << "·π)";
  }
}

}  // namespace
}  // namespace quorvane
