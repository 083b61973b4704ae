// Float QR, Cholesky, SVD and eigenvector factors of matrices at every
// scale, from 1e-300 to 1e300 and near the largest double, with entries
// far below 1e-10: each factorisation gives the matrix back to a relative
// tolerance (in long double, where no product overflows), different
// matrices get different records, and elements outside the doubles get an
// error or no factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "matrices/decomposition/cholesky.hpp"
#include "matrices/decomposition/qr.hpp"
#include "matrices/decomposition/svd.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "spectral_support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using Values = std::vector<std::vector<long double>>;

constexpr long double kEpsilon = 0x1p-52L;

Values values_of(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  Values v(rows, std::vector<long double>(cols));
  for (std::uint64_t i = 0; i < rows; ++i)
    for (std::uint64_t j = 0; j < cols; ++j) v[i][j] = m.get_element(i, j).number().to_float();
  return v;
}

Values multiply(const Values& a, const Values& b) {
  Values out(a.size(), std::vector<long double>(b.empty() ? 0 : b[0].size(), 0.0L));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < b.size(); ++k)
      for (std::size_t j = 0; j < out[i].size(); ++j) out[i][j] += a[i][k] * b[k][j];
  return out;
}

Values transpose(const Values& a) {
  Values out(a.empty() ? 0 : a[0].size(), std::vector<long double>(a.size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[i].size(); ++j) out[j][i] = a[i][j];
  return out;
}

// ‖column j of A − column j of B‖ over ‖column j of A‖, the largest over j.
long double column_error(const Values& a, const Values& b) {
  long double worst = 0.0L;
  for (std::size_t j = 0; j < a[0].size(); ++j) {
    long double difference = 0.0L, size = 0.0L;
    for (std::size_t i = 0; i < a.size(); ++i) {
      difference += (a[i][j] - b[i][j]) * (a[i][j] - b[i][j]);
      size += a[i][j] * a[i][j];
    }
    worst = std::max(worst, std::sqrt(difference / size));
  }
  return worst;
}

// The largest entry of XᵀX − I.
long double orthonormality_error(const Values& x) {
  const Values gram = multiply(transpose(x), x);
  long double worst = 0.0L;
  for (std::size_t i = 0; i < gram.size(); ++i)
    for (std::size_t j = 0; j < gram.size(); ++j) worst = std::max(worst, std::fabs(gram[i][j] - (i == j ? 1.0L : 0.0L)));
  return worst;
}

Matrix symmetric_of(const std::vector<std::vector<double>>& a) {
  std::vector<Expression> upper;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = i; j < a.size(); ++j) upper.push_back(flt(a[i][j]));
  return Matrix(SymmetricMatrixData{a.size(), std::move(upper)});
}

// rows × cols entries in (−1, 1) times 10^exponent, a quarter of them
// times 1e-13 more: below the normal form's 1e-10 at every scale up to 1.
struct ScaledEntries {
  std::mt19937_64 rng;
  std::vector<std::vector<double>> operator()(std::size_t rows, std::size_t cols, int exponent) {
    std::uniform_real_distribution<double> real(-1.0, 1.0);
    std::vector<std::vector<double>> a(rows, std::vector<double>(cols));
    for (auto& row : a)
      for (double& x : row) x = real(rng) * std::pow(10.0, exponent) * (rng() % 4 == 0 ? 1e-13 : 1.0);
    return a;
  }
};

// Whole-matrix exponents from 1e-300 to 1e300, and the ends of the range.
int scale_exponent(std::mt19937_64& rng, int trial) {
  const int ends[] = {-300, -20, -12, 0, 300, 306};
  return trial < 6 ? ends[trial] : static_cast<int>(rng() % 601) - 300;
}

TEST(FloatFactors, QrGivesTheMatrixBackAtEveryScale) {
  ScaledEntries entries{std::mt19937_64(71)};
  for (int trial = 0; trial < 60; ++trial) {
    const std::size_t cols = 1 + trial % 5, rows = cols + trial % 3;
    // Odd trials: columns apart by up to 10^±20 of one another, within the
    // normal doubles.
    const int exponent = scale_exponent(entries.rng, trial);
    std::vector<std::vector<double>> a = entries(rows, cols, trial % 2 ? std::clamp(exponent, -270, 270) : exponent);
    for (std::size_t j = 0; j < cols && trial % 2; ++j) {
      const double column_scale = std::pow(10.0, static_cast<int>(entries.rng() % 41) - 20);
      for (auto& row : a) row[j] *= column_scale;
    }
    const MathResult<std::optional<QRDecomposition>> qr = qr_decomposition(float_matrix(a));
    ASSERT_TRUE(qr.ok()) << qr.error().fmt_debug();
    ASSERT_TRUE(qr->has_value()) << float_matrix(a).fmt_debug();
    const Values q = values_of((*qr)->q), r = values_of((*qr)->r);
    EXPECT_LT(column_error(values_of(float_matrix(a)), multiply(q, r)), 64 * rows * kEpsilon) << "A = Q·R, trial " << trial;
    EXPECT_LT(orthonormality_error(q), 64 * rows * kEpsilon) << "QᵀQ = I, trial " << trial;
    for (std::size_t i = 0; i < cols; ++i)
      for (std::size_t j = 0; j < i; ++j) EXPECT_EQ(r[i][j], 0.0L) << "R upper triangular";
  }
}

// D·(B·Bᵀ + I)·D with D from 1e-150 to 1e150: entries from 1e-300 to
// 1e300 in one matrix, each within a relative 64·n·ε of √(A(i, i)·A(j, j)).
TEST(FloatFactors, CholeskyGivesTheMatrixBackAtEveryScale) {
  ScaledEntries entries{std::mt19937_64(73)};
  for (int trial = 0; trial < 60; ++trial) {
    const std::size_t n = 1 + trial % 6;
    const std::vector<std::vector<double>> b = entries(n, n, 0);
    std::vector<double> d(n);
    for (double& x : d) x = std::pow(10.0, trial % 2 ? static_cast<int>(entries.rng() % 301) - 150 : scale_exponent(entries.rng, trial) / 2);
    std::vector<std::vector<double>> a(n, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j) {
        double s = i == j ? 1.0 : 0.0;
        for (std::size_t k = 0; k < n; ++k) s += b[i][k] * b[j][k];
        a[i][j] = a[j][i] = d[i] * s * d[j];
      }
    const std::optional<CholeskyDecomposition> ch = cholesky_decomposition(symmetric_of(a));
    ASSERT_TRUE(ch) << symmetric_of(a).fmt_debug();
    const Values l = values_of(ch->l), back = multiply(l, transpose(l));
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        if (j > i) {
          EXPECT_EQ(l[i][j], 0.0L) << "L lower triangular";
        }
        EXPECT_LE(std::fabs(back[i][j] - a[i][j]), 64 * n * kEpsilon * std::sqrt(static_cast<long double>(a[i][i]) * a[j][j]))
            << "L·Lᵀ = A at " << i << ", " << j << ", trial " << trial;
      }
  }
}

TEST(FloatFactors, SvdGivesTheMatrixBackAtEveryScale) {
  ScaledEntries entries{std::mt19937_64(79)};
  for (int trial = 0; trial < 60; ++trial) {
    const std::size_t rows = 1 + trial % 5, cols = 1 + trial / 5 % 5;
    const std::vector<std::vector<double>> a = entries(rows, cols, std::min(scale_exponent(entries.rng, trial), 307));
    const std::optional<SVDDecomposition> svd = svd_decomposition(float_matrix(a));
    ASSERT_TRUE(svd) << float_matrix(a).fmt_debug();
    const Values u = values_of(svd->u), sigma = values_of(svd->sigma), vt = values_of(svd->v_t);
    const Values back = multiply(multiply(u, sigma), vt), given = values_of(float_matrix(a));
    long double difference = 0.0L, size = 0.0L;
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < cols; ++j) {
        difference += (back[i][j] - given[i][j]) * (back[i][j] - given[i][j]);
        size += given[i][j] * given[i][j];
      }
    EXPECT_LT(std::sqrt(difference / size), 256 * (rows + cols) * kEpsilon) << "A = U·Σ·Vᵀ, trial " << trial;
    EXPECT_LT(orthonormality_error(u), 256 * rows * kEpsilon) << "UᵀU = I, trial " << trial;
    EXPECT_LT(orthonormality_error(transpose(vt)), 256 * cols * kEpsilon) << "Vᵀ·V = I, trial " << trial;
    for (std::size_t i = 0; i + 1 < sigma.size(); ++i) EXPECT_GE(sigma[i][i], sigma[i + 1][i + 1]);
  }
}

// A·V = V·Λ column by column, for matrices whose eigenvectors hold
// entries below 1e-10, at small scales where distinct eigenvalues differ
// by less than 1e-10, and near the largest double.
TEST(FloatFactors, EigenvectorsKeepTheirTinyEntries) {
  using Rows = std::vector<std::vector<double>>;
  const Rows cases[] = {
      {{1, 1e-12}, {0, 2}},
      {{1, 1e-30}, {0, 3}},
      {{2, 0}, {1e-13, 5}},
      {{1e-20, 1e-30}, {0, 3e-20}},
      {{1e-200, 1e-201}, {1e-201, 2e-200}},
      {{1e308, 1}, {1, -1e308}},
      {{1e-20, 2e-20, 0}, {0, 3e-20, 1e-20}, {0, 0, 5e-20}},
  };
  for (const Rows& a : cases) {
    const std::optional<EigenDecomposition> d = eigen_decomposition(float_matrix(a));
    ASSERT_TRUE(d) << float_matrix(a).fmt_debug();
    const Values v = values_of(d->eigenvectors), av = multiply(values_of(float_matrix(a)), v);
    Values vl = v;
    for (std::size_t j = 0; j < a.size(); ++j)
      for (std::size_t i = 0; i < a.size(); ++i) vl[i][j] *= d->eigenvalues[j].number().to_float();
    EXPECT_LT(column_error(vl, av), 1e-13L) << float_matrix(a).fmt_debug() << " " << d->eigenvectors.fmt_debug();
  }
}

// Pairs of different matrices whose factors the normal form's 1e-10, or a
// sum of squares beyond the doubles, would make equal.
TEST(FloatFactors, DifferentMatricesGetDifferentRecords) {
  using Rows = std::vector<std::vector<double>>;
  const std::pair<Rows, Rows> pairs[] = {
      {{{1, 1e-12}, {1e-12, 1}}, {{1, 0}, {0, 1}}},
      {{{2, 1e-11, 0}, {1e-11, 3, 0}, {0, 0, 4}}, {{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}},
      {{{4e-20, 1e-20}, {1e-20, 3e-20}}, {{4e-20, 2e-20}, {2e-20, 3e-20}}},
      {{{1e-300, 0}, {0, 2e-300}}, {{1e-300, 0}, {0, 3e-300}}},
      {{{1e308, 1e307}, {1e307, 1e308}}, {{1e308, 2e307}, {2e307, 1e308}}},
  };
  for (std::size_t k = 0; k < std::size(pairs); ++k) {
    const Matrix a = float_matrix(pairs[k].first), b = float_matrix(pairs[k].second);
    EXPECT_NE(qr_decomposition(a)->value(), qr_decomposition(b)->value()) << "QR, pair " << k;
    EXPECT_NE(svd_decomposition(a).value(), svd_decomposition(b).value()) << "SVD, pair " << k;
    EXPECT_NE(cholesky_decomposition(symmetric_of(pairs[k].first)).value(),
              cholesky_decomposition(symmetric_of(pairs[k].second)).value())
        << "Cholesky, pair " << k;
  }
}

TEST(FloatFactors, ElementsAndFactorsOutsideTheDoubles) {
  const Expression inf = flt(INFINITY), nan = flt(NAN), huge = Expression::big_integer(mpz_class(1) << 1100);
  const Matrix non_finite[] = {
      dense({{flt(1), flt(1)}, {inf, flt(1)}, {flt(0), flt(2)}}),
      dense({{nan, flt(1)}, {flt(2), flt(1)}}),
      dense({{flt(1), huge}, {flt(2), flt(1)}}),
  };
  for (const Matrix& m : non_finite) {
    const MathResult<std::optional<QRDecomposition>> qr = qr_decomposition(m);
    ASSERT_FALSE(qr.ok()) << m.fmt_debug();
    EXPECT_NE(qr.error().fmt_debug().find("is not a finite double"), std::string::npos) << qr.error().fmt_debug();
    EXPECT_FALSE(rank_via_svd(m).ok()) << m.fmt_debug();
    EXPECT_FALSE(svd_decomposition(m)) << m.fmt_debug();
  }
  EXPECT_FALSE(cholesky_decomposition(Matrix(SymmetricMatrixData{2, {inf, flt(0), flt(1)}})));
  EXPECT_FALSE(cholesky_decomposition(Matrix(SymmetricMatrixData{2, {flt(1), nan, flt(1)}})));
  // The norm of the first column, 2.1e308, has no double: R cannot be
  // written, nor Σ; the rank reads the singular values relative to the
  // largest.
  const Matrix beyond = dense({{flt(1.5e308), flt(1e308)}, {flt(1.5e308), flt(-1e308)}});
  const MathResult<std::optional<QRDecomposition>> qr = qr_decomposition(beyond);
  ASSERT_FALSE(qr.ok());
  EXPECT_NE(qr.error().fmt_debug().find("An entry of the factors leaves the range of doubles"), std::string::npos);
  EXPECT_FALSE(svd_decomposition(beyond));
  EXPECT_EQ(rank_via_svd(beyond).value(), 2u);
  EXPECT_EQ(rank_via_svd(dense({{flt(1.5e308), flt(1.5e308)}, {flt(1.5e308), flt(1.5e308)}})).value(), 1u);
  // An exact nonsingular matrix whose condition number, 1e600, has no
  // double is left unevaluated; a float one far from singular is a ratio.
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, 300);
  const Expression cond = condition_number_via_svd(
      dense({{rational_expression(mpq_class(power)), num(1)}, {num(0), rational_expression(mpq_class(1, power))}}));
  EXPECT_TRUE(cond.is_function() && cond.function_name() == "condition_number") << cond.fmt_debug();
  EXPECT_NEAR(condition_number_via_svd(dense({{flt(1e300), flt(0)}, {flt(1e-300), flt(2e300)}})).float_value(), 2.0, 1e-12);
  // Eigenvalues of 3e308 and of an infinite entry are refused rather than
  // given as ∞ or as an empty list.
  const std::pair<Matrix, const char*> refused[] = {
      {dense({{flt(1.5e308), flt(1.5e308)}, {flt(1.5e308), flt(1.5e308)}}), "An entry of the factors leaves the range of doubles"},
      {dense({{flt(1), inf}, {flt(2), flt(1)}}), "Element (0, 1) is not a finite double"},
  };
  for (const auto& [m, reason] : refused) {
    const MathResult<std::vector<Expression>> values = eigenvalues(m);
    ASSERT_FALSE(values.ok()) << m.fmt_debug();
    EXPECT_NE(values.error().fmt_debug().find(reason), std::string::npos) << values.error().fmt_debug();
  }
}

}  // namespace
