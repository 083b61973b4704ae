// The kernel's polynomials written back as sparse ones: each coefficient
// scale·a in lowest terms, against GMP's own rational product.
#include <random>

#include "polynomials/groebner/scaled_kernel.hpp"
#include "support.hpp"

namespace groebner_test {
namespace {

// Coefficients and scale denominators made of a few random primes, some
// shared, so that a coefficient shares none, some or all of its factors
// with the denominator, to various powers; short denominators and long ones,
// and polynomials of up to 123 terms, whose gcds are searched run by run.
TEST(ScaledKernelTest, CoefficientsComeBackInLowestTerms) {
  std::mt19937_64 rng(2026121802);
  auto prime = [&](unsigned bits) {
    mpz_class p = rng() >> (64 - bits);
    mpz_nextprime(p.get_mpz_t(), p.get_mpz_t());
    return p;
  };
  groebner::Kernel kernel(1, MonomialOrder::Grevlex);
  for (int round = 0; round < 60; ++round) {
    std::vector<mpz_class> primes;
    for (int k = 0; k < 6; ++k) primes.push_back(prime(round % 3 == 0 ? 12 : 60));
    auto product_of = [&](int factors) {
      mpz_class v = 1;
      for (int k = 0; k < factors; ++k) v *= primes[rng() % primes.size()];
      return v;
    };
    groebner::ScaledPolynomial p;
    p.count = 4 + rng() % (round % 2 ? 20 : 120);
    for (std::size_t t = 0; t < p.count; ++t) {
      const auto degree = static_cast<std::uint32_t>(p.count - t);
      p.words.insert(p.words.end(), {degree, degree});
      mpz_class c = product_of(static_cast<int>(rng() % 12)) * (rng() % 1000 + 1);
      if (rng() % 2) c = -c;
      p.coefficients.push_back(c);
    }
    p.scale = mpq_class(product_of(static_cast<int>(rng() % 3)) * (rng() % 2 ? 1 : -1), product_of(8 + round % 8));
    p.scale.canonicalize();
    const SparsePolynomial sparse = kernel.to_sparse(p);
    ASSERT_EQ(sparse.terms.size(), p.count) << "round " << round;
    for (std::size_t t = 0; t < p.count; ++t) {
      const mpq_class expected = mpq_class(p.coefficients[t]) * p.scale;
      const mpq_class& got = sparse.terms.at(Monomial{{p.words[2 * t + 1]}});
      EXPECT_EQ(gcd(got.get_num(), got.get_den()), 1) << "round " << round << " term " << t;
      EXPECT_GT(sgn(got.get_den()), 0);
      EXPECT_EQ(got, expected) << "round " << round << " term " << t;
    }
  }
}

}  // namespace
}  // namespace groebner_test
