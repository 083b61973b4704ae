// The multi-modular determinant, inverse, rank and characteristic
// polynomial against computations of the test's own in exact rationals
// (Gaussian elimination, Faddeev–LeVerrier's traces of powers, A·A⁻¹ = I),
// on random matrices of every entry size the bounds let through, on
// determinants divisible by the primes the kernels work modulo, and on
// Hadamard's extreme case, where a value reaches its bound.
#include <gtest/gtest.h>

#include <random>

#include "core/nearest_double.hpp"
#include "matrices/decomposition/svd.hpp"
#include "matrices/eigenvalues/characteristic.hpp"
#include "matrices/modular/chinese_remainder.hpp"
#include "matrices/modular/multimodular.hpp"
#include "matrices/modular/word_primes.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "spectral_support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// A random integer of up to `bits` bits, of either sign.
mpz_class random_integer(std::mt19937_64& rng, unsigned bits) {
  mpz_class v = 0;
  for (unsigned b = 0; b < bits; b += 32) v = (v << 32) + static_cast<unsigned long>(rng() & 0xffffffffu);
  if (bits % 32 != 0) v >>= 32 - bits % 32;
  return rng() % 2 == 0 ? mpz_class(-v) : v;
}

// Entries of the given kind: small integers, integers of `bits` bits, or
// quotients of such with positive denominators of up to `bits` bits.
ExactGrid random_grid(std::mt19937_64& rng, std::size_t rows, std::size_t cols, unsigned bits, bool fractions) {
  ExactGrid g(rows, std::vector<mpq_class>(cols));
  for (auto& row : g)
    for (mpq_class& x : row) {
      mpz_class den = fractions ? mpz_class(abs(random_integer(rng, bits)) + 1) : mpz_class(1);
      x = mpq_class(random_integer(rng, bits), den);
      x.canonicalize();
    }
  return g;
}

// Gaussian elimination in rationals: the determinant and the rank.
struct Elimination {
  mpq_class determinant;
  std::size_t rank;
};
Elimination eliminate(ExactGrid a) {
  const std::size_t rows = a.size(), cols = rows == 0 ? 0 : a[0].size();
  mpq_class det = 1;
  std::size_t rank = 0;
  for (std::size_t c = 0; c < cols && rank < rows; ++c) {
    std::size_t p = rank;
    while (p < rows && sgn(a[p][c]) == 0) ++p;
    if (p == rows) {
      det = 0;
      continue;
    }
    if (p != rank) {
      std::swap(a[p], a[rank]);
      det = -det;
    }
    det *= a[rank][c];
    for (std::size_t i = rank + 1; i < rows; ++i) {
      const mpq_class f = a[i][c] / a[rank][c];
      for (std::size_t j = c; j < cols; ++j) a[i][j] -= f * a[rank][j];
    }
    ++rank;
  }
  return {rank == rows && rows == cols ? det : mpq_class(0), rank};
}

void expect_inverse(const ExactGrid& a, const std::string& what) {
  const std::optional<std::optional<ExactInverse>> found = modular_inverse(a);
  ASSERT_TRUE(found.has_value()) << what;
  const std::size_t n = a.size();
  const Elimination e = eliminate(a);
  if (sgn(e.determinant) == 0) {
    EXPECT_FALSE(found->has_value()) << what;
    return;
  }
  ASSERT_TRUE(found->has_value()) << what;
  const ExactInverse& inverse = **found;
  ASSERT_NE(sgn(inverse.denominator), 0) << what;
  ExactGrid numerators(n, std::vector<mpq_class>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) numerators[i][j] = inverse.numerators[i][j];
  const ExactGrid at = product(a, numerators);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      ASSERT_EQ(at[i][j], i == j ? mpq_class(inverse.denominator) : mpq_class(0)) << what << " entry " << i << ", " << j;
}

void expect_all(const ExactGrid& a, const std::string& what) {
  const Elimination e = eliminate(a);
  const std::optional<mpq_class> det = modular_determinant(a);
  ASSERT_TRUE(det.has_value()) << what;
  EXPECT_EQ(*det, e.determinant) << what;
  const std::optional<std::uint64_t> rank = modular_rank(a);
  ASSERT_TRUE(rank.has_value()) << what;
  EXPECT_EQ(*rank, e.rank) << what;
  const std::optional<std::vector<mpq_class>> c = modular_characteristic(a);
  ASSERT_TRUE(c.has_value()) << what;
  EXPECT_EQ(*c, faddeev_leverrier(a)) << what;
  expect_inverse(a, what);
}

TEST(Multimodular, RandomMatricesOfEveryEntrySize) {
  std::mt19937_64 rng(61);
  struct Kind {
    unsigned bits;
    bool fractions;
  };
  const Kind kinds[] = {{4, false}, {63, false}, {64, false}, {200, false}, {340, false}, {4, true}, {40, true}, {64, true}};
  for (int trial = 0; trial < 64; ++trial) {
    const Kind& k = kinds[trial % 8];
    const std::size_t n = 1 + (trial * 7) % 12;
    ExactGrid a = random_grid(rng, n, n, k.bits, k.fractions);
    // Every fourth matrix made singular: its last row a combination of two others.
    if (trial % 4 == 3 && n >= 3)
      for (std::size_t j = 0; j < n; ++j) a[n - 1][j] = 3 * a[0][j] - a[1][j] / 2;
    expect_all(a, "trial " + std::to_string(trial) + ", n = " + std::to_string(n));
  }
}

// The kernels pass over a prime that divides the determinant (the inverse
// modulo it does not exist) and still give the exact results.
TEST(Multimodular, DeterminantsDivisibleByTheWorkingPrimes) {
  std::mt19937_64 rng(67);
  const std::vector<std::uint64_t> primes = word_primes(4);
  for (std::size_t n : {3, 6, 9}) {
    ExactGrid d(n, std::vector<mpq_class>(n, 0));
    for (std::size_t i = 0; i < n; ++i) d[i][i] = i < primes.size() ? mpq_class(mpz_class(static_cast<unsigned long>(primes[i]))) : mpq_class(1);
    const auto [u, u_inverse] = random_unimodular(rng, n);
    const auto [v, v_inverse] = random_unimodular(rng, n);
    const ExactGrid a = product(product(u, d), v);
    expect_all(a, "n = " + std::to_string(n));
    mpz_class expected = 1;
    for (std::size_t i = 0; i < std::min(n, primes.size()); ++i) expected *= static_cast<unsigned long>(primes[i]);
    EXPECT_EQ(*modular_determinant(a), mpq_class(expected));
  }
}

// Sylvester's Hadamard matrices reach Hadamard's bound: |det| = n^(n/2)
// times the scale to the n-th, with either sign.
TEST(Multimodular, HadamardMatricesReachTheBound) {
  for (std::size_t n : {2, 4, 8, 16}) {
    const mpz_class scale = (mpz_class(1) << 200) - 1;
    ExactGrid h(n, std::vector<mpq_class>(n));
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) h[i][j] = (__builtin_popcountll(i & j) % 2 == 0 ? 1 : -1) * mpq_class(scale);
    expect_all(h, "Hadamard " + std::to_string(n));
    std::swap(h[0], h[1]);
    expect_all(h, "Hadamard " + std::to_string(n) + ", two rows swapped");
    mpz_class magnitude;
    mpz_pow_ui(magnitude.get_mpz_t(), scale.get_mpz_t(), n);
    magnitude *= mpz_class(1) << (n * __builtin_ctzll(n) / 2);
    EXPECT_EQ(abs(*modular_determinant(h)), mpq_class(magnitude)) << n;
  }
}

TEST(Multimodular, RanksOfRectangularProducts) {
  std::mt19937_64 rng(71);
  for (int trial = 0; trial < 24; ++trial) {
    const std::size_t rows = 1 + trial % 7, cols = 1 + (trial * 5) % 9, inner = 1 + trial % 4;
    const ExactGrid a = product(random_grid(rng, rows, inner, trial % 2 ? 90 : 3, trial % 3 == 0),
                                random_grid(rng, inner, cols, 5, false));
    const std::optional<std::uint64_t> rank = modular_rank(a);
    ASSERT_TRUE(rank.has_value());
    EXPECT_EQ(*rank, eliminate(a).rank) << rows << " × " << cols << " through " << inner;
  }
  EXPECT_EQ(modular_rank(ExactGrid(3, std::vector<mpq_class>(5, 0))), std::optional<std::uint64_t>(0));
}

TEST(Multimodular, EmptyAndOneByOne) {
  EXPECT_EQ(modular_determinant({}), std::optional<mpq_class>(1));
  EXPECT_EQ(modular_characteristic({}), std::optional<std::vector<mpq_class>>(std::vector<mpq_class>{1}));
  const ExactGrid one{{mpq_class(-7, 3)}};
  EXPECT_EQ(modular_characteristic(one), std::optional<std::vector<mpq_class>>(std::vector<mpq_class>{mpq_class(7, 3), 1}));
  expect_all(one, "1 × 1");
  expect_all(ExactGrid{{mpq_class(0)}}, "zero 1 × 1");
}

// Past the work bound each kernel refuses from the sizes, before the work.
TEST(Multimodular, RefusedBeyondTheWorkBound) {
  std::mt19937_64 rng(73);
  // 1600 entries of 3,000 bits pass the bound on the entries' bits.
  const ExactGrid huge = random_grid(rng, 40, 40, 3000, false);
  EXPECT_FALSE(modular_determinant(huge).has_value());
  EXPECT_FALSE(modular_inverse(huge).has_value());
  EXPECT_FALSE(modular_characteristic(huge).has_value());
  // 40 rows of 3,000-bit entries ask for about 2,000 primes: the inverse's
  // 1,601 values cost too much to rebuild, the determinant's one does not.
  const ExactGrid wide = random_grid(rng, 40, 40, 2500, false);
  EXPECT_TRUE(modular_determinant(wide).has_value());
  EXPECT_FALSE(modular_inverse(wide).has_value());
  // Distinct 100-digit denominators: a common one of 1,600 of them passes
  // the bound on common denominators.
  const ExactGrid fractions = random_grid(rng, 40, 40, 333, true);
  EXPECT_FALSE(modular_characteristic(fractions).has_value());
  // A rank shown full at the first prime needs no bound.
  EXPECT_EQ(modular_rank(fractions), std::optional<std::uint64_t>(40));
}

// A⁻¹ by Gauss–Jordan elimination in rationals; none when singular.
std::optional<ExactGrid> gauss_jordan(ExactGrid a) {
  const std::size_t n = a.size();
  ExactGrid inv(n, std::vector<mpq_class>(n, 0));
  for (std::size_t i = 0; i < n; ++i) inv[i][i] = 1;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    while (p < n && sgn(a[p][c]) == 0) ++p;
    if (p == n) return std::nullopt;
    std::swap(a[p], a[c]);
    std::swap(inv[p], inv[c]);
    const mpq_class pivot = a[c][c];
    for (std::size_t j = 0; j < n; ++j) {
      a[c][j] /= pivot;
      inv[c][j] /= pivot;
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (i == c || sgn(a[i][c]) == 0) continue;
      const mpq_class f = a[i][c];
      for (std::size_t j = 0; j < n; ++j) {
        a[i][j] -= f * a[c][j];
        inv[i][j] -= f * inv[c][j];
      }
    }
  }
  return inv;
}

// The Matrix operations on exact numbers past the sizes that Berkowitz's
// algorithm in words serves: the characteristic polynomial exactly, the
// determinant and the inverse as the nearest doubles of the exact values,
// the rank.
TEST(Multimodular, MatrixOperationsOnExactNumbers) {
  std::mt19937_64 rng(83);
  for (int trial = 0; trial < 8; ++trial) {
    const std::size_t n = 13 + trial / 2;
    // Small integers, integers of 70 bits, fractions of 6 and 12 bits.
    const unsigned bits[] = {6, 70, 6, 12};
    ExactGrid g = random_grid(rng, n, n, bits[trial % 4], trial % 4 >= 2);
    if (trial == 5)
      for (std::size_t j = 0; j < n; ++j) g[n - 1][j] = g[0][j] + g[1][j];
    std::vector<std::vector<Expression>> rows(n);
    for (std::size_t i = 0; i < n; ++i)
      for (const mpq_class& v : g[i]) rows[i].push_back(rational_expression(v));
    const Matrix m = dense(std::move(rows));
    const std::string what = "trial " + std::to_string(trial);
    std::vector<Expression> expected;
    for (const mpq_class& c : faddeev_leverrier(g)) expected.push_back(rational_expression(c));
    EXPECT_EQ(characteristic_polynomial(m).coefficients, expected) << what;
    const Elimination e = eliminate(g);
    EXPECT_EQ(m.determinant().value(), Expression::floating(nearest_double(e.determinant))) << what;
    EXPECT_EQ(rank_via_svd(m).value(), e.rank) << what;
    const std::optional<ExactGrid> inverse = gauss_jordan(g);
    const Matrix got = m.inverse();
    if (!inverse) {
      EXPECT_EQ(got.dimensions(), (std::pair<std::uint64_t, std::uint64_t>{0, 0})) << what;
      continue;
    }
    ASSERT_EQ(got.dimensions(), (std::pair<std::uint64_t, std::uint64_t>{n, n})) << what;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        ASSERT_EQ(got.get_element(i, j).number().to_float(), nearest_double((*inverse)[i][j])) << what << " " << i << ", " << j;
  }
}

TEST(ChineseRemainder, RebuildsValuesUpToHalfTheModulus) {
  std::mt19937_64 rng(79);
  for (std::size_t count : {1, 2, 3, 7, 64}) {
    const std::vector<std::uint64_t> primes = word_primes(count);
    mpz_class modulus = 1;
    for (std::uint64_t p : primes) modulus *= static_cast<unsigned long>(p);
    const mpz_class half = modulus / 2;
    std::vector<mpz_class> values = {0, 1, -1, half, -half + 1, half - 1};
    for (int k = 0; k < 20; ++k) {
      mpz_class v = random_integer(rng, static_cast<unsigned>(61 * count));
      mpz_fdiv_r(v.get_mpz_t(), v.get_mpz_t(), modulus.get_mpz_t());
      if (v > half) v -= modulus;
      values.push_back(v);
    }
    std::vector<std::vector<std::uint64_t>> images(count);
    for (std::size_t k = 0; k < count; ++k)
      for (const mpz_class& v : values) images[k].push_back(mpz_fdiv_ui(v.get_mpz_t(), primes[k]));
    EXPECT_EQ(ChineseRemainder(primes).reconstruct(images), values) << count;
  }
}

}  // namespace
