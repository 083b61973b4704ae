#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include <gmpxx.h>

#include "functions/numeric/nearest_double.hpp"

namespace quorvane {
namespace {

// 2^e as an exact rational.
mpq_class two_to(long e) {
  mpq_class q(1);
  if (e >= 0) mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(e));
  else mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-e));
  return q;
}

// Each value is a sum of powers of two, held exactly in a GMP float wide
// enough for all of them; the expected doubles are written as literals.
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
      {max, DBL_MAX},
      {-max, -DBL_MAX},
      {max + two_to(970) - two_to(-500), DBL_MAX},  // just under half a unit above the largest
      {max + two_to(970), inf},                     // the tie there rounds to the even 2^1024
      {two_to(5000), inf},
      {-two_to(5000), -inf},
      {two_to(-1022), DBL_MIN},
      {two_to(-1022) - two_to(-1074), DBL_MIN - tiny},  // the largest subnormal
      {two_to(-1074), tiny},
      {3 * two_to(-1075), 2 * tiny},  // a tie among subnormals
      {two_to(-1075), 0.0},           // half the smallest subnormal: the even zero
      {two_to(-1075) + two_to(-1200), tiny},
      {-two_to(-1075) - two_to(-1200), -tiny},
      {two_to(-4000), 0.0},
  };
  for (const auto& c : cases) {
    const mpf_class v(c.value, 8192);
    ASSERT_EQ(mpq_class(v), c.value) << "the fixture itself must be exact";
    const double d = numeric::nearest_double(v);
    EXPECT_EQ(d, c.expected) << c.value.get_str(2);
  }
  EXPECT_TRUE(std::signbit(numeric::nearest_double(mpf_class(-two_to(-4000), 8192))));
}

}  // namespace
}  // namespace quorvane
