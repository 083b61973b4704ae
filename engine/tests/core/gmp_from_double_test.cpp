#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/gmp_from_double.hpp"
#include "core/number.hpp"

namespace quorvane {
namespace {

// A NaN or an infinity handed to GMP raises SIGFPE; here it is refused,
// and finite doubles keep their exact values, the largest included.
TEST(GmpFromDouble, RefusesNonFiniteValuesAndKeepsFiniteOnesExact) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {std::nan(""), -std::nan(""), inf, -inf}) {
    EXPECT_FALSE(mpz_from_double(bad));
    EXPECT_FALSE(mpq_from_double(bad));
    EXPECT_EQ(Number::from_float(bad).to_mpq(), 0);
  }
  EXPECT_EQ(*mpq_from_double(0.1), mpq_class(3602879701896397, mpz_class(1) << 55));
  EXPECT_EQ(*mpq_from_double(-0x1p-1074), -mpq_class(1, mpz_class(1) << 1074));
  EXPECT_EQ(*mpz_from_double(-2.75), -2);
  EXPECT_EQ(*mpz_from_double(std::numeric_limits<double>::max()),
            (mpz_class(1) << 1024) - (mpz_class(1) << 971));
}

}  // namespace
}  // namespace quorvane
