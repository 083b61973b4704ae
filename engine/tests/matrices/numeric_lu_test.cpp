// The float determinant and inverse against the plain reading of their
// definition on the factors of lu_decomposition: the determinant is the
// product of the pivots in 53-bit BigFloats, sign by the exchanges; column j of the
// inverse is the forward and then backward substitution of e(j) alone. The
// two must agree to the bit, zeros' signs included, on random matrices
// whose column scales send partial products of pivots above and below the
// doubles.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/numeric/big_float_ring.hpp"

using namespace quorvane;

// Named, as the files of this folder build together.
namespace numeric_lu_test {

using u64 = std::uint64_t;

constexpr const char* kOutOfRange = "An entry of the factors leaves the range of doubles";

bool same_bits(double a, double b) { return std::bit_cast<u64>(a) == std::bit_cast<u64>(b); }

std::string reason_of(const MathError& e) { return e.get_if<math_errors::DomainError>()->reason; }

// Elements in (−1, 1), each column scaled by one of 1e-9, 1, 1e100 and
// 1e300; about one matrix in eight has two equal rows.
NumericMatrix random_matrix(std::mt19937_64& rng, u64 n) {
  std::uniform_real_distribution<double> element(-1.0, 1.0);
  const double scales[] = {1e-9, 1.0, 1e100, 1e300};
  std::uniform_int_distribution<int> scale(0, 3), repeat(0, 7);
  std::vector<double> column_scale(n);
  for (double& c : column_scale) c = scales[scale(rng)];
  std::vector<double> data(n * n);
  for (u64 k = 0; k < data.size(); ++k) data[k] = element(rng) * column_scale[k % n];
  if (n > 1 && repeat(rng) == 0)
    for (u64 j = 0; j < n; ++j) data[n + j] = data[j];
  return NumericMatrix::from_flat(n, n, std::move(data)).value();
}

// Column j of the inverse, e(j) permuted, solved one substitution at a time.
std::vector<double> column_of_inverse(const NumericLUDecomposition& lu, u64 j) {
  const u64 n = lu.permutation.size();
  std::vector<double> x(n);
  for (u64 i = 0; i < n; ++i) x[i] = lu.permutation[i] == j ? 1.0 : 0.0;
  for (u64 i = 0; i < n; ++i) {
    double sum = 0.0;
    for (u64 m = 0; m < i; ++m) sum += lu.l.at(i, m) * x[m];
    x[i] = (x[i] - sum) / lu.l.at(i, i);
  }
  for (u64 i = n; i-- > 0;) {
    double sum = 0.0;
    for (u64 m = i + 1; m < n; ++m) sum += lu.u.at(i, m) * x[m];
    x[i] = (x[i] - sum) / lu.u.at(i, i);
  }
  return x;
}

TEST(NumericLu, DeterminantAndInverseFollowTheFactors) {
  std::mt19937_64 rng(104);
  // Trials whose plain product of pivots leaves the normal doubles, which
  // the BigFloats must then give.
  int singular = 0, beyond = 0, wide = 0;
  // Finite factors, an inverse beyond the doubles (its corner is 1e600);
  // pivots 2e-10 (36 times) and 1e300 (twice), whose partial products pass
  // below the doubles before the determinant, about 6.9e250, comes back.
  std::vector<double> diagonal(38 * 38, 0.0);
  for (u64 i = 0; i < 38; ++i) diagonal[i * 38 + i] = i < 36 ? 2e-10 : 1e300;
  std::vector<NumericMatrix> matrices = {NumericMatrix::from_flat(3, 3, {1, 1e300, 0, 0, 1, 1e300, 0, 0, 1}).value(),
                                         NumericMatrix::from_flat(38, 38, diagonal).value()};
  for (int trial = 0; trial < 300; ++trial) matrices.push_back(random_matrix(rng, 3 + trial % 38));
  for (std::size_t trial = 0; trial < matrices.size(); ++trial) {
    const NumericMatrix& m = matrices[trial];
    const u64 n = m.dimensions().first;
    const MathResult<NumericLUDecomposition> lu = m.lu_decomposition();
    const MathResult<double> det = m.determinant();
    const MathResult<NumericMatrix> inverse = m.inverse();
    const std::string what = "trial " + std::to_string(trial) + ", n = " + std::to_string(n);
    if (!lu) {
      const std::string reason = reason_of(lu.error());
      if (reason.rfind("Matrix is singular or nearly singular", 0) == 0) {
        ++singular;
        EXPECT_TRUE(det.ok() && same_bits(*det, 0.0)) << what;
      } else {
        EXPECT_EQ(reason, kOutOfRange) << what;
        EXPECT_TRUE(!det.ok() && reason_of(det.error()) == reason) << what;
      }
      ASSERT_FALSE(inverse.ok()) << what;
      EXPECT_EQ(reason_of(inverse.error()), reason) << what;
      continue;
    }
    BigFloat product = BigFloatRing::of(1.0);
    double plain = 1.0;
    bool plain_normal = true;
    for (u64 i = 0; i < n; ++i) {
      product = BigFloatRing{}.mul(product, BigFloatRing::of(lu->u.at(i, i)));
      plain *= lu->u.at(i, i);
      plain_normal = plain_normal && std::isnormal(plain);
    }
    if (!plain_normal) ++wide;
    const double expected = lu->swap_count % 2 == 1 ? -product.to_double() : product.to_double();
    ASSERT_TRUE(det.ok()) << what;
    EXPECT_TRUE(same_bits(*det, expected)) << what << ": " << *det << " against " << expected;
    bool finite = true;
    for (u64 j = 0; j < n; ++j) {
      const std::vector<double> column = column_of_inverse(*lu, j);
      for (u64 i = 0; i < n; ++i) {
        finite = finite && std::isfinite(column[i]);
        if (inverse.ok()) {
          ASSERT_TRUE(same_bits(inverse->at(i, j), column[i])) << what << " at (" << i << ", " << j << ")";
        }
      }
    }
    if (!finite) {
      ++beyond;
      ASSERT_FALSE(inverse.ok()) << what;
      EXPECT_EQ(reason_of(inverse.error()), kOutOfRange) << what;
    }
    EXPECT_EQ(inverse.ok(), finite) << what;
  }
  // Both refusals and both ways of multiplying the pivots were met.
  EXPECT_GT(singular, 0);
  EXPECT_GT(beyond, 0);
  EXPECT_GT(wide, 0);
  EXPECT_LT(wide, static_cast<int>(matrices.size()) - singular);
}

// Finite elements whose factors leave the doubles: row 1 gets 2e308 in
// its last column. Below it, ∞ reaches the pivot of row 2 only through a
// zero multiplier (∞·0 is NaN), or stands beside a column of zeros, whose
// singular pivot comes first. Either way the factors are refused, never
// called singular; a determinant is that refusal or its exact value (1,
// and 0 for the zero column).
TEST(NumericLu, FactorsThatLeaveTheDoubles) {
  const struct {
    const char* what;
    std::vector<double> elements;
    double det;
  } cases[] = {
      {"through a zero multiplier", {1, 0, 1e308, -1, 1, 1e308, 0, 0, 1}, 1.0},
      {"before a singular pivot", {1, 0, 1e308, -1, 0, 1e308, 0, 0, 1}, 0.0},
  };
  for (const auto& c : cases) {
    const NumericMatrix m = NumericMatrix::from_flat(3, 3, c.elements).value();
    const MathResult<NumericLUDecomposition> lu = m.lu_decomposition();
    const MathResult<NumericMatrix> inverse = m.inverse();
    const MathResult<double> det = m.determinant();
    EXPECT_TRUE(!lu.ok() && reason_of(lu.error()) == kOutOfRange) << c.what;
    EXPECT_TRUE(!inverse.ok() && reason_of(inverse.error()) == kOutOfRange) << c.what;
    EXPECT_TRUE(det.ok() ? *det == c.det : reason_of(det.error()) == kOutOfRange) << c.what;
  }
}

}  // namespace numeric_lu_test
