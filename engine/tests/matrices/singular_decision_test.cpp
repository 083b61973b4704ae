// When the determinant and inverse of a matrix of numbers call it singular:
// exact entries (up to 40 rows) by their exact value, Floats (and larger
// exact matrices) only when a pivot of the elimination is within its own
// rounding. Checked on random matrices up to 100 × 100 against exact
// determinants of the same doubles, computed here by fraction-free
// elimination, and by the residual A·A⁻¹ − I of every inverse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "core/matrix.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "spectral_support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace singular_decision {

using u64 = std::uint64_t;
using Values = std::vector<double>;  // row-major n × n

constexpr double kEpsilon = 0x1p-52;

// The exact determinant of the doubles: each is an integer times 2^−s for
// one s, so the integers' determinant is taken by Bareiss's fraction-free
// elimination (every division exact) and scaled by 2^−s·n.
mpq_class exact_determinant(u64 n, const Values& a) {
  u64 shift = 0;
  for (double x : a) shift = std::max<u64>(shift, mpz_sizeinbase(mpq_class(x).get_den().get_mpz_t(), 2) - 1);
  std::vector<std::vector<mpz_class>> m(n, std::vector<mpz_class>(n));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      mpq_class q(a[i * n + j]);
      q *= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(shift));
      m[i][j] = q.get_num();
    }
  mpz_class previous = 1;
  int sign = 1;
  for (u64 k = 0; k < n; ++k) {
    u64 p = k;
    while (p < n && m[p][k] == 0) ++p;
    if (p == n) return 0;
    if (p != k) {
      std::swap(m[p], m[k]);
      sign = -sign;
    }
    for (u64 i = k + 1; i < n; ++i) {
      for (u64 j = k + 1; j < n; ++j) {
        m[i][j] = m[i][j] * m[k][k] - m[i][k] * m[k][j];
        mpz_divexact(m[i][j].get_mpz_t(), m[i][j].get_mpz_t(), previous.get_mpz_t());
      }
      m[i][k] = 0;
    }
    previous = m[k][k];
  }
  mpq_class det(sign * m[n - 1][n - 1]);
  det /= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(shift * n));
  return det;
}

// The dense matrix of the values as Floats (kept as they stand: the
// normal form would take elements below 1e-10 for zeros), or as Integers.
Matrix dense_of(u64 n, const Values& a, bool as_floats) {
  std::vector<std::vector<Expression>> rows(n);
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j)
      rows[i].push_back(as_floats ? flt(a[i * n + j]) : num(static_cast<std::int64_t>(a[i * n + j])));
  return Matrix::dense(std::move(rows));
}

Matrix floats(u64 n, const Values& a) { return dense_of(n, a, true); }
Matrix integers(u64 n, const Values& a) { return dense_of(n, a, false); }

double determinant_of(const Matrix& m) {
  const MathResult<Expression> det = m.determinant();
  if (!det.ok() || !det->is_float()) {
    ADD_FAILURE() << "determinant not a Float: " << (det.ok() ? det->fmt_debug() : det.error().fmt_debug());
    return NAN;
  }
  return det->float_value();
}

// Entries k·2^−52, k uniform in ±2^52: uniform in [−1, 1] with every bit
// of the doubles in use.
Values random_values(std::mt19937_64& rng, u64 n) {
  std::uniform_int_distribution<std::int64_t> pick(-(std::int64_t{1} << 52), std::int64_t{1} << 52);
  Values a(n * n);
  for (double& x : a) x = std::ldexp(static_cast<double>(pick(rng)), -52);
  return a;
}

// B·C for B of n × r and C of r × n with entries in [−3, 3]: an integer
// matrix of rank at most r.
Values low_rank_product(std::mt19937_64& rng, u64 n, u64 r) {
  std::uniform_int_distribution<int> pick(-3, 3);
  Values b(n * r), c(r * n), a(n * n, 0.0);
  for (double& x : b) x = pick(rng);
  for (double& x : c) x = pick(rng);
  for (u64 i = 0; i < n; ++i)
    for (u64 t = 0; t < r; ++t)
      for (u64 j = 0; j < n; ++j) a[i * n + j] += b[i * r + t] * c[t * n + j];
  return a;
}

long double row_sum_norm(u64 n, const std::vector<long double>& a) {
  long double best = 0;
  for (u64 i = 0; i < n; ++i) {
    long double s = 0;
    for (u64 j = 0; j < n; ++j) s += std::fabs(a[i * n + j]);
    best = std::max(best, s);
  }
  return best;
}

// The inverse X is one: ‖A·X − I‖ within the rounding of elimination,
// n·2^−52 amplified by the condition ‖A‖·‖X‖ (row sums, products in long
// double), with room for the growth of partial pivoting.
void expect_inverse(u64 n, const Values& a, const Matrix& x, const std::string& what) {
  ASSERT_EQ(x.dimensions(), (std::pair<u64, u64>{n, n})) << what;
  std::vector<long double> av(a.begin(), a.end()), xv(n * n), residual(n * n);
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      const Expression e = x.get_element(i, j);
      ASSERT_TRUE(e.is_number()) << what;
      xv[i * n + j] = e.number().to_float();
    }
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      long double s = i == j ? -1.0L : 0.0L;
      for (u64 t = 0; t < n; ++t) s += av[i * n + t] * xv[t * n + j];
      residual[i * n + j] = s;
    }
  const long double condition = row_sum_norm(n, av) * row_sum_norm(n, xv);
  EXPECT_LE(row_sum_norm(n, residual), 64.0L * n * kEpsilon * condition)
      << what << ", condition " << static_cast<double>(condition);
}

// A determinant within the rounding of elimination of the exact one:
// relative error n·2^−52 times the condition, with room to spare.
void expect_determinant_near(u64 n, const Values& a, double got, const Matrix& inverse, const std::string& what) {
  const mpq_class exact = exact_determinant(n, a);
  ASSERT_NE(sgn(exact), 0) << what;
  ASSERT_NE(got, 0.0) << what << ": called singular, exact " << exact.get_d();
  std::vector<long double> av(a.begin(), a.end()), xv(n * n);
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) xv[i * n + j] = inverse.get_element(i, j).number().to_float();
  const double condition = static_cast<double>(row_sum_norm(n, av) * row_sum_norm(n, xv));
  const mpq_class error = abs(mpq_class(got) - exact) / abs(exact);
  EXPECT_LE(error.get_d(), 64.0 * n * kEpsilon * condition) << what << ": " << got << " for " << exact.get_d();
}

TEST(SingularDecision, RandomFloatMatricesHaveTheirDeterminantAndInverse) {
  std::mt19937_64 rng(1031);
  for (u64 n : {3, 4, 7, 12, 25, 41, 60, 100}) {
    const Values a = random_values(rng, n);
    const Matrix m = floats(n, a);
    const std::string what = std::to_string(n) + " × " + std::to_string(n);
    const Matrix inverse = m.inverse();
    expect_inverse(n, a, inverse, what);
    expect_determinant_near(n, a, determinant_of(m), inverse, what);
    // The value is the numeric matrix's own: the product of its pivots.
    EXPECT_EQ(determinant_of(m), *NumericMatrix::from_flat(n, n, a)->determinant()) << what;
  }
}

// Integer matrices: exactly decided up to 40 rows (the Float of the exact
// determinant), by the float elimination beyond.
TEST(SingularDecision, IntegerMatricesSingularOnlyWhenTheyAre) {
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<int> pick(-9, 9);
  for (u64 n : {5, 40, 60}) {
    Values a(n * n);
    for (double& x : a) x = pick(rng);
    const Matrix m = integers(n, a);
    const std::string what = "integers " + std::to_string(n) + " × " + std::to_string(n);
    const Matrix inverse = m.inverse();
    expect_inverse(n, a, inverse, what);
    if (n <= 40) {
      const mpq_class exact = exact_determinant(n, a);
      EXPECT_LE(abs(mpq_class(determinant_of(m)) - exact), abs(exact) * mpq_class(1, 1 << 30) / (1 << 23)) << what;
    } else {
      expect_determinant_near(n, a, determinant_of(m), inverse, what);
    }
  }
}

// Products of rank-deficient factors are singular however the rounding
// of their elimination falls, as Floats and as Integers; the same with a
// perturbation far above that rounding are not, and are accurate to it.
TEST(SingularDecision, LowRankProductsAndTheirPerturbations) {
  std::mt19937_64 rng(2718);
  const std::pair<u64, u64> shapes[] = {{3, 2}, {3, 1}, {6, 5}, {12, 6}, {30, 29}, {45, 44}, {60, 30}, {100, 99}};
  for (const auto& [n, r] : shapes) {
    const Values a = low_rank_product(rng, n, r);
    const std::string what = std::to_string(n) + " × " + std::to_string(n) + " of rank " + std::to_string(r);
    for (const Matrix& m : {floats(n, a), integers(n, a)}) {
      EXPECT_EQ(determinant_of(m), 0.0) << what;
      EXPECT_EQ(m.inverse().dimensions(), (std::pair<u64, u64>{0, 0})) << what;
    }
    if (r + 1 != n) continue;
    // One element moved by 2^−20 (exactly representable beside entries of
    // at most 9·r): the determinant becomes 2^−20 times a cofactor.
    for (u64 k = 0; k < n * n; k += n + 1) {
      Values near = a;
      near[k] += 0x1p-20;
      if (sgn(exact_determinant(n, near)) == 0) continue;
      const Matrix m = floats(n, near);
      const Matrix inverse = m.inverse();
      expect_inverse(n, near, inverse, what + " moved by 2^-20");
      expect_determinant_near(n, near, determinant_of(m), inverse, what + " moved by 2^-20");
      break;
    }
  }
}

// Pivots below 1e-10 are not zero when they clear the rounding of their
// own terms: tiny and graded matrices, and a column whose largest entry is
// rounding while a smaller one is an element of A itself.
TEST(SingularDecision, SmallPivotsOfRealMatrices) {
  std::mt19937_64 rng(99);
  const std::vector<std::pair<const char*, Values>> cases = {
      {"tiny", [&] {
         Values a = random_values(rng, 4);
         for (double& x : a) x *= 1e-12;
         return a;
       }()},
      {"graded", {1e-15, 2e-15, 0, 3e-15, 1e-15, 0, 1, 1, 1}},
      {"near-singular beyond 1e-10", {1, 2, 3, 4, 5, 6, 7, 8, 9 + 1e-12}},
      {"a rounding pivot beside a small element of A", {0.3, 1, 0, 0.1, 1.0 / 3, 1, 0, 1e-30, 1}},
  };
  for (const auto& [what, a] : cases) {
    const u64 n = static_cast<u64>(std::sqrt(static_cast<double>(a.size())));
    const Matrix m = floats(n, a);
    const Matrix inverse = m.inverse();
    expect_inverse(n, a, inverse, what);
    expect_determinant_near(n, a, determinant_of(m), inverse, what);
  }
  // Singular Floats of every scale: the reported matrix and its multiples.
  for (double scale : {1e-30, 1.0, 1e9, 1e250}) {
    Values a = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (double& x : a) x *= scale;
    EXPECT_EQ(determinant_of(floats(3, a)), 0.0) << scale;
    EXPECT_EQ(floats(3, a).inverse().dimensions(), (std::pair<u64, u64>{0, 0})) << scale;
  }
}

}  // namespace singular_decision
