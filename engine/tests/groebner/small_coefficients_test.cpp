// The kernel's inline coefficient arithmetic against GMP's own, at the
// edges of the small range (±(2^62 - 1) inside, ±2^62 and wider outside)
// and on random values of one and two limbs, into targets of every
// allocation.
#include <random>

#include "polynomials/groebner/small_coefficients.hpp"
#include "support.hpp"

namespace groebner_test {
namespace {

TEST(SmallCoefficientsTest, ProductsAndDifferencesMatchGmp) {
  const mpz_class edge = mpz_class(1) << 62;
  std::vector<mpz_class> values = {0, 1, -1, 2, -3, edge - 1, 1 - edge, edge, -edge, edge + 1,
                                   mpz_class(1) << 63, (mpz_class(1) << 64) - 1, -((mpz_class(1) << 64) - 1),
                                   mpz_class(1) << 64, mpz_class("123456789012345678901234567890")};
  std::mt19937_64 rng(2026121803);
  for (int k = 0; k < 40; ++k) {
    mpz_class v = rng() >> (rng() % 64);
    if (k % 5 == 0) v = (v << 64) + rng();
    values.push_back(k % 2 ? -v : v);
  }
  for (const auto& a : values) {
    EXPECT_EQ(groebner::is_small(a.get_mpz_t()), abs(a) < edge) << a.get_str();
    for (const auto& b : values) {
      mpz_class product, negated;
      // A target that already holds a long value, and a fresh one.
      product = mpz_class(1) << 300;
      groebner::multiply(product.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
      groebner::multiply_negated(negated.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
      EXPECT_EQ(product, a * b) << a.get_str() << " · " << b.get_str();
      EXPECT_EQ(negated, -(a * b)) << a.get_str() << " · " << b.get_str();
      if (!groebner::is_small(a.get_mpz_t()) || !groebner::is_small(b.get_mpz_t())) continue;
      // The widest difference of two small products, both signs.
      for (const mpz_class& c : {mpz_class(edge - 1), mpz_class(1 - edge)}) {
        mpz_class difference;
        const __int128 wide = static_cast<__int128>(groebner::small_value(a.get_mpz_t())) *
                                  groebner::small_value(b.get_mpz_t()) -
                              static_cast<__int128>(groebner::small_value(c.get_mpz_t())) *
                                  groebner::small_value(c.get_mpz_t());
        groebner::set_wide(difference.get_mpz_t(), wide);
        EXPECT_EQ(difference, a * b - c * c) << a.get_str() << " · " << b.get_str();
      }
    }
  }
}

}  // namespace
}  // namespace groebner_test
