// The bound on the roots of integer polynomials, against roots known by
// construction: products of x − r over integers r (real roots) and of
// x² + m (roots ±i·√m), scaled by a leading coefficient.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <gmpxx.h>

#include "polynomials/root_bound.hpp"

namespace root_bound_test {

using Coeffs = std::vector<mpz_class>;

Coeffs times(const Coeffs& a, const Coeffs& b) {
  Coeffs out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) mpz_addmul(out[i + j].get_mpz_t(), a[i].get_mpz_t(), b[j].get_mpz_t());
  return out;
}

std::vector<std::int64_t> words(const Coeffs& p) {
  std::vector<std::int64_t> out;
  for (const auto& c : p) out.push_back(c.get_si());
  return out;
}

// Every root lies strictly below the bound: |r| < R for the integer roots,
// m < R² for the roots ±i·√m; in machine words alike.
TEST(RootBound, PassesEveryRootOfKnownFactors) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(73);
  for (int round = 0; round < 60; ++round) {
    const unsigned long size_bits = 1 + round % 12;
    Coeffs p{random.get_z_range(1000) + 1};
    mpz_class largest_root = 0, largest_square = 0;
    const int factors = 1 + round % 9;
    for (int k = 0; k < factors; ++k) {
      const mpz_class r = random.get_z_bits(size_bits) - (mpz_class(1) << (size_bits - 1));
      if (k % 3 == 2) {
        const mpz_class m = abs(r) + 1;
        p = times(p, Coeffs{m, 0, 1});
        largest_square = std::max(largest_square, m);
      } else {
        p = times(p, Coeffs{-r, 1});
        largest_root = std::max(largest_root, mpz_class(abs(r)));
      }
    }
    const mpz_class bound = root_magnitude_bound(p);
    EXPECT_GT(bound, largest_root) << round;
    EXPECT_GT(bound * bound, largest_square) << round;
    if (p.size() < 12 && size_bits < 8) {
      EXPECT_EQ(root_magnitude_bound(words(p)), bound) << round;
    }
  }
  EXPECT_EQ(root_magnitude_bound(Coeffs{7}), 2);
}

// Fujiwara's bound follows the leading coefficients: x^200 − 1 times a
// polynomial with wide middle coefficients keeps a bound of a few bits,
// far below the coefficients; Cauchy's 1 + ‖p‖∞ serves where it is less.
TEST(RootBound, FollowsTheLeadingCoefficients) {
  Coeffs p(201, 0);
  p[0] = -1;
  p[200] = 1;
  Coeffs middle(101, 1);
  middle[50] = mpz_class(1) << 40;
  EXPECT_LE(root_magnitude_bound(times(p, middle)), 1 << 8);
  EXPECT_EQ(root_magnitude_bound(Coeffs{3, 1}), 4);
}

}  // namespace root_bound_test
