#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gmpxx.h>

#include "core/gmp_from_double.hpp"
#include "core/nearest_double.hpp"
#include "core/number.hpp"

namespace quorvane {
namespace {

// 2^e as an exact rational.
mpq_class two_to(long e) {
  mpq_class q(1);
  if (e >= 0) mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(e));
  else mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-e));
  return q;
}

// Each value is a sum of powers of two, so the rational, the GMP float
// wide enough for it and (for a whole one) the integer all hold it
// exactly; the expected doubles are written as literals.
TEST(NearestDouble, RoundsToNearestEvenOverTheWholeRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const double tiny = std::numeric_limits<double>::denorm_min();
  const mpq_class max = two_to(1024) - two_to(971);  // DBL_MAX
  const struct {
    mpq_class value;
    double expected;
  } cases[] = {
      {mpq_class(0), 0.0},
      {mpq_class(-1, 4), -0.25},
      {1 + two_to(-53), 1.0},                               // a tie goes to the even neighbour
      {1 + 3 * two_to(-53), 1.0 + 2 * DBL_EPSILON},  // and up when the upper one is even
      {1 + two_to(-53) + two_to(-200), 1.0 + DBL_EPSILON},  // past the tie
      {two_to(53) + 1, 0x1p53},                             // integers past 2^53 tie too
      {two_to(53) + 3, 0x1p53 + 4},
      {max, DBL_MAX},
      {-max, -DBL_MAX},
      {max + two_to(970) - two_to(-500), DBL_MAX},  // just under half a unit above the largest
      {max + two_to(970), inf},                     // the tie there rounds to the even 2^1024
      {two_to(5000), inf},
      {-two_to(5000), -inf},
      {two_to(-1022), DBL_MIN},
      {two_to(-1022) - two_to(-1074), DBL_MIN - tiny},  // the largest subnormal
      {two_to(-1022) - two_to(-1075), DBL_MIN},          // a tie below the normal range rounds up into it
      {two_to(-1074), tiny},
      {3 * two_to(-1075), 2 * tiny},  // a tie among subnormals
      {two_to(-1075), 0.0},           // half the smallest subnormal: the even zero
      {two_to(-1075) + two_to(-1200), tiny},
      {-two_to(-1075) - two_to(-1200), -tiny},
      {two_to(-4000), 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nearest_double(c.value), c.expected) << c.value.get_str(2);
    const mpf_class f(c.value, 8192);
    ASSERT_EQ(mpq_class(f), c.value) << "the fixture itself must be exact";
    EXPECT_EQ(nearest_double(f), c.expected) << c.value.get_str(2);
    if (c.value.get_den() == 1) {
      EXPECT_EQ(nearest_double(c.value.get_num()), c.expected) << c.value.get_str(2);
    }
  }
  EXPECT_TRUE(std::signbit(nearest_double(mpf_class(-two_to(-4000), 8192))));
  EXPECT_TRUE(std::signbit(nearest_double(mpq_class(-two_to(-1075)))));
}

// The values the conversion of a Number met before it rounded exactly:
// quotients of two huge parts, and rationals whose double lies in the
// subnormal range or next to a tie.
TEST(NearestDouble, NumbersConvertTheirExactValue) {
  mpz_class ten_320;
  mpz_ui_pow_ui(ten_320.get_mpz_t(), 10, 320);
  const mpq_class huge_over_huge((mpz_class(1) << 2000) * 3 + 1, (mpz_class(1) << 2000) * 2);
  EXPECT_EQ(Number::rational(huge_over_huge).to_float(), 1.5);
  EXPECT_EQ(Number::rational(mpq_class(123456789, ten_320)).to_float(), 123456789e-320);
  EXPECT_EQ(Number::rational(1 + two_to(-53) + mpq_class(1, 3) * two_to(-2000)).to_float(), 1.0 + DBL_EPSILON);
  EXPECT_EQ(Number::big_integer(-(mpz_class(1) << 1100)).to_float(), -std::numeric_limits<double>::infinity());
  // A zero denominator divides as doubles do.
  EXPECT_EQ(nearest_double(mpq_class(mpz_class(-3), mpz_class(0))), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(nearest_double(mpq_class(mpz_class(0), mpz_class(0)))));
}

// The exact value of a double's neighbour toward `direction`; past the
// largest double, the power 2^1024 where the next one would lie.
mpq_class neighbour(double d, double direction) {
  const double n = std::nextafter(d, direction);
  if (std::isinf(n)) return n > 0 ? two_to(1024) : -two_to(1024);
  return *mpq_from_double(n);
}

// d is the double nearest to x: no neighbour of d is closer, and a tie
// goes to the neighbour whose last mantissa bit is zero. An infinity
// stands for a value at least half a unit beyond DBL_MAX.
::testing::AssertionResult is_nearest(const mpq_class& x, double d) {
  const auto fail = [&] { return ::testing::AssertionFailure() << x.get_str() << " gave " << d; };
  if (std::isnan(d)) return fail();
  if (std::isinf(d)) {
    const mpq_class threshold = two_to(1024) - two_to(970);
    return (d > 0 ? x >= threshold : x <= -threshold) ? ::testing::AssertionSuccess() : fail();
  }
  if ((sgn(x) < 0) != std::signbit(d)) return fail();
  const mpq_class here = abs(x - *mpq_from_double(d));
  for (double direction : {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()}) {
    const mpq_class there = abs(x - neighbour(d, direction));
    if (there < here) return fail() << " (a neighbour is closer)";
    if (there == here && (std::bit_cast<std::uint64_t>(d) & 1) != 0) return fail() << " (a tie left odd)";
  }
  return ::testing::AssertionSuccess();
}

// Random rationals over the whole double range and beyond it, judged
// against the neighbours of the result in exact arithmetic: quotients of
// random integers of up to 1200 bits each, and exact midpoints between
// adjacent doubles nudged by nothing or by a tiny amount either way.
TEST(NearestDouble, RandomRationalsRoundToTheNearest) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(20261217);
  for (int i = 0; i < 4000; ++i) {
    mpq_class x;
    if (i % 2 == 0) {
      const auto bits = [&] { return mpz_class(random.get_z_range(1200)).get_ui() + 1; };
      x = mpq_class(mpz_class(random.get_z_bits(bits())), mpz_class(random.get_z_bits(bits())) + 1);
      x.canonicalize();
    } else {
      // A double of random mantissa bits, its biased exponent any of the
      // finite ones, 0 (the subnormals) to 2046.
      const std::uint64_t exponent = mpz_class(random.get_z_range(2047)).get_ui();
      const std::uint64_t bits = (exponent << 52) | (mpz_class(random.get_z_bits(52)).get_ui());
      const double d = std::bit_cast<double>(bits);
      const mpq_class midpoint = (*mpq_from_double(d) + neighbour(d, std::numeric_limits<double>::infinity())) / 2;
      const int nudge = static_cast<int>(mpz_class(random.get_z_range(3)).get_si()) - 1;
      x = midpoint + nudge * two_to(-1200);
    }
    if (i % 4 >= 2) x = -x;
    const double d = nearest_double(x);
    ASSERT_TRUE(is_nearest(x, d));
    // A dyadic value reads the same through a GMP float.
    if (mpz_popcount(x.get_den_mpz_t()) == 1) {
      ASSERT_EQ(nearest_double(mpf_class(x, 2600)), d) << x.get_str();
    }
  }
}

}  // namespace
}  // namespace quorvane
