// LU and QR of number matrices (exact rationals and doubles) on random
// matrices from 1 × 1 to 40 × 40, full rank and rank deficient: each
// factorisation is checked against its defining property, and against the
// elimination through the simplifier on the sizes that path can do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "matrices/decomposition/lu.hpp"
#include "matrices/decomposition/qr.hpp"
#include "matrices/decomposition/svd.hpp"
#include "matrices/exact_square_root.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "spectral_support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

enum class Kind { Floats, Integers, Rationals };

// rows × cols of the kind, of rank at most `rank`: a product of random
// rows × rank and rank × cols factors when the rank is below both sizes.
// Float products of integer factors are exact, so their dependence is too.
Matrix random_matrix(std::mt19937_64& rng, Kind kind, std::size_t rows, std::size_t cols, std::size_t rank) {
  std::uniform_int_distribution<int> small(-4, 4), denominator(1, 6);
  std::uniform_real_distribution<double> real(-3.0, 3.0);
  const auto entry = [&]() -> mpq_class {
    if (kind == Kind::Rationals) return mpq_class(small(rng), denominator(rng));
    return kind == Kind::Floats && rank >= std::min(rows, cols) ? mpq_class(real(rng)) : mpq_class(small(rng));
  };
  const auto fill = [&](std::size_t r, std::size_t c) {
    ExactGrid g(r, std::vector<mpq_class>(c));
    for (auto& row : g)
      for (auto& x : row) {
        x = entry();
        x.canonicalize();
      }
    return g;
  };
  const ExactGrid values = rank >= std::min(rows, cols) ? fill(rows, cols) : product(fill(rows, rank), fill(rank, cols));
  std::vector<std::vector<Expression>> out(rows);
  for (std::size_t i = 0; i < rows; ++i)
    for (const mpq_class& v : values[i])
      out[i].push_back(kind == Kind::Floats ? Expression::floating(v.get_d()) : rational_expression(v));
  return dense(std::move(out));
}

std::uint64_t exact_rank(const Matrix& m) {
  std::vector<std::vector<Expression>> rows = m.to_rows();
  for (auto& row : rows)
    for (Expression& e : row) e = rational_expression(e.number().to_mpq());
  return rank_via_svd(dense(std::move(rows))).value();
}

// |A − B| within `tolerance` times the magnitudes that formed each entry
// of B = X·Y (Σ |x|·|y|), plus one.
void expect_product_near(const Grid& a, const Grid& x, const Grid& y, double tolerance, const char* what) {
  ASSERT_EQ(a.size(), x.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[i].size(); ++j) {
      std::complex<double> sum = 0.0;
      double magnitude = 1.0;
      for (std::size_t k = 0; k < y.size(); ++k) {
        sum += x[i][k] * y[k][j];
        magnitude += std::abs(x[i][k]) * std::abs(y[k][j]);
      }
      ASSERT_LT(std::abs(a[i][j] - sum), tolerance * magnitude) << what << " at " << i << ", " << j;
    }
}

void expect_all_near(const Matrix& a, const Matrix& b, double tolerance, const char* what) {
  expect_near(grid_of(a), grid_of(b), tolerance, what);
}

// The rows of A in the order of the permutation matrix P: P·A.
std::vector<std::vector<Expression>> permuted_rows(const Matrix& p, const Matrix& a) {
  const std::uint64_t n = a.dimensions().first;
  std::vector<std::vector<Expression>> rows(n);
  for (std::uint64_t i = 0; i < n; ++i)
    for (std::uint64_t r = 0; r < n; ++r)
      if (p.get_element(i, r) == num(1))
        for (std::uint64_t j = 0; j < n; ++j) rows[i].push_back(a.get_element(r, j));
  return rows;
}

LUDecomposition float_lu(const std::vector<std::vector<double>>& a) {
  MathResult<std::optional<LUDecomposition>> lu = lu_decomposition(float_matrix(a));
  if (!lu.ok()) ADD_FAILURE() << lu.error().fmt_debug();
  if (!lu.ok() || !lu->has_value()) return LUDecomposition{identity(0), identity(0), std::nullopt};
  return **lu;
}

long double value_of(const Matrix& m, std::uint64_t i, std::uint64_t j) { return m.get_element(i, j).number().to_float(); }

// Each entry of P·A within 32·n·ε of Σ |L(i, t)|·|U(t, j)| of L·U (in long
// double, which neither overflows nor underflows here), plus the rounding
// of subnormal results; |L| ≤ 1.
void expect_reproduces(const std::vector<std::vector<double>>& a, const LUDecomposition& lu) {
  const std::uint64_t n = a.size();
  ASSERT_EQ(lu.l.dimensions().first, n);
  for (std::uint64_t i = 0; i < n; ++i) {
    std::uint64_t source = n;
    for (std::uint64_t r = 0; r < n; ++r)
      if (lu.p->get_element(i, r) == num(1)) source = r;
    ASSERT_LT(source, n) << "P has a 1 in row " << i;
    for (std::uint64_t j = 0; j < n; ++j) {
      ASSERT_LE(std::fabs(value_of(lu.l, i, j)), 1.0L) << "L at " << i << ", " << j;
      long double sum = 0, magnitude = 0;
      for (std::uint64_t t = 0; t < n; ++t) {
        sum += value_of(lu.l, i, t) * value_of(lu.u, t, j);
        magnitude += std::fabs(value_of(lu.l, i, t) * value_of(lu.u, t, j));
      }
      const long double tolerance = 32.0L * static_cast<long double>(n) * 0x1p-52L * magnitude + n * 0x1p-1070L;
      EXPECT_LE(std::fabs(a[source][j] - sum), tolerance) << "P·A = L·U at " << i << ", " << j;
    }
  }
}

struct Shape {
  std::size_t rows, cols, rank;
  Kind kind;
};

std::vector<Shape> random_shapes(std::mt19937_64& rng, bool square) {
  std::vector<Shape> shapes;
  std::uniform_int_distribution<std::size_t> size(1, 40);
  const std::size_t fixed[] = {1, 2, 3, 10, 40};
  for (int trial = 0; trial < 24; ++trial) {
    const std::size_t rows = trial < 5 ? fixed[trial] : size(rng);
    const std::size_t cols = square ? rows : std::min<std::size_t>(rows, size(rng));
    const std::size_t full = std::min(rows, cols);
    const std::size_t rank = trial % 4 == 3 ? std::max<std::size_t>(1, full / 2) : full;
    shapes.push_back({rows, cols, rank, static_cast<Kind>(trial % 3)});
  }
  return shapes;
}

TEST(NumberLU, PermutedProductOnRandomMatricesOfEveryKindAndRank) {
  std::mt19937_64 rng(41);
  for (const Shape& s : random_shapes(rng, true)) {
    const Matrix m = random_matrix(rng, s.kind, s.rows, s.cols, s.rank);
    const MathResult<std::optional<LUDecomposition>> lu = lu_decomposition(m);
    ASSERT_TRUE(lu.ok() && lu->has_value()) << s.rows << " rows, rank " << s.rank;
    const LUDecomposition& f = **lu;
    if (s.kind == Kind::Floats) {
      expect_product_near(product(grid_of(*f.p), grid_of(m)), grid_of(f.l), grid_of(f.u), 1e-12, "P·A = L·U");
    } else {
      EXPECT_EQ(product(exact_grid_of(f.l), exact_grid_of(f.u)), product(exact_grid_of(*f.p), exact_grid_of(m)))
          << s.rows << " rows, rank " << s.rank;
    }
    const Grid l = grid_of(f.l), u = grid_of(f.u);
    for (std::size_t i = 0; i < s.rows; ++i) {
      EXPECT_EQ(l[i][i], 1.0);
      for (std::size_t j = i + 1; j < s.rows; ++j) EXPECT_EQ(l[i][j], 0.0);
      for (std::size_t j = 0; j < i; ++j) EXPECT_EQ(u[i][j], 0.0);
    }
  }
}

TEST(NumberLU, AgreesWithTheEliminationThroughTheSimplifier) {
  std::mt19937_64 rng(43);
  for (int trial = 0; trial < 18; ++trial) {
    const std::size_t n = 1 + trial % 6;
    const Kind kind = static_cast<Kind>(trial % 3);
    const std::size_t rank = trial % 4 == 1 && n > 1 ? n - 1 : n;
    const Matrix m = random_matrix(rng, kind, n, n, rank);
    const std::optional<LUDecomposition> number = lu_decomposition(m).value();
    const std::optional<LUDecomposition> symbolic = symbolic_lu_decomposition(m);
    ASSERT_TRUE(number && symbolic);
    if (kind != Kind::Floats) {
      EXPECT_EQ(*number, *symbolic) << m.fmt_debug();
      continue;
    }
    // Floats pivot by magnitude: the simplifier's elimination of the rows
    // in that order needs no exchange of its own and gives the same factors.
    const Matrix permuted = dense(permuted_rows(*number->p, m));
    const std::optional<LUDecomposition> in_order = symbolic_lu_decomposition(permuted);
    ASSERT_TRUE(in_order);
    EXPECT_EQ(*in_order->p, identity(n)) << m.fmt_debug();
    expect_all_near(number->l, in_order->l, 1e-9, "L");
    expect_all_near(number->u, in_order->u, 1e-9, "U");
  }
}

// Rows of floats at every scale, from 1e-300 to 1e300 in one matrix, and
// whole matrices near the ends of the range: P·A = L·U to the rounding of
// the terms that form each entry, no multiplier above 1 in magnitude, a
// matrix changed in one entry gets other factors, and one given an
// infinite or NaN entry an error.
TEST(NumberLU, FloatsPivotByMagnitudeAndTellMatricesApartAtEveryScale) {
  std::mt19937_64 rng(67);
  std::uniform_real_distribution<double> real(-1.0, 1.0);
  std::uniform_int_distribution<int> row_exponent(-150, 150), column_exponent(-150, 150);
  // At 4e307 the magnitudes of a few terms add up past the largest double.
  const double whole_scales[] = {1e-305, 1e-20, 1.0, 1e20, 1e300, 4e307};
  for (int trial = 0; trial < 72; ++trial) {
    const std::size_t n = 1 + trial % 7;
    std::vector<double> row_scale(n), column_scale(n);
    for (std::size_t i = 0; i < n; ++i) {
      const bool mixed = trial % 2 == 0;
      row_scale[i] = mixed ? std::pow(10.0, row_exponent(rng)) : whole_scales[trial / 2 % 6];
      column_scale[i] = mixed && trial % 4 == 0 ? std::pow(10.0, column_exponent(rng) / 2) : 1.0;
    }
    std::vector<std::vector<double>> a(n, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) a[i][j] = real(rng) * row_scale[i] * column_scale[j];
    const LUDecomposition lu = float_lu(a);
    expect_reproduces(a, lu);
    std::vector<std::vector<double>> changed = a;
    const std::size_t i = rng() % n, j = rng() % n;
    changed[i][j] += changed[i][j] * 1e-6;
    EXPECT_NE(float_lu(changed), lu) << "changed at " << i << ", " << j;
    expect_reproduces(changed, float_lu(changed));
    // No finite factors give back an infinite or NaN entry.
    const double non_finite[] = {INFINITY, -INFINITY, NAN};
    changed[i][j] = non_finite[trial % 3];
    EXPECT_FALSE(lu_decomposition(float_matrix(changed)).ok()) << "non-finite at " << i << ", " << j;
  }
}

// Pairs of different float matrices whose factors a zero test of the
// wrong size, a pivot of no magnitude or the normal form's 1e-10 would
// make equal.
TEST(NumberLU, DifferentFloatMatricesGetDifferentFactors) {
  using Rows = std::vector<std::vector<double>>;
  const std::pair<Rows, Rows> pairs[] = {
      {{{1, 1e308}, {1, 1.5e308}}, {{1, 1e308}, {1, 1e308}}},
      {{{1e-20, 1}, {1, 1}}, {{1e-20, 1}, {1, 0}}},
      {{{1, 1e-12}, {1e-12, 1}}, {{1, 0}, {0, 1}}},
      {{{2, 1e-11, 0}, {0, 3, 0}, {0, 0, 4}}, {{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}},
  };
  for (std::size_t k = 0; k < std::size(pairs); ++k) {
    const auto& [a, b] = pairs[k];
    const LUDecomposition first = float_lu(a), second = float_lu(b);
    EXPECT_NE(first, second) << "pair " << k;
    expect_reproduces(a, first);
    expect_reproduces(b, second);
  }
}

TEST(NumberLU, FloatsOutsideTheRangeOfDoublesAreRefused) {
  const Expression inf = flt(INFINITY), nan = flt(NAN), huge = Expression::big_integer(mpz_class(1) << 1100);
  struct Case {
    const char* what;
    Matrix m;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"infinite", dense({{flt(1), flt(1)}, {inf, flt(1)}}), "Element (1, 0) is not a finite double"},
      {"minus infinity", dense({{flt(1), flt(-INFINITY)}, {flt(2), flt(1)}}), "Element (0, 1) is not a finite double"},
      {"NaN", dense({{nan, flt(1)}, {flt(2), flt(1)}}), "Element (0, 0) is not a finite double"},
      {"an integer beyond the doubles beside a float", dense({{flt(1), huge}, {flt(2), flt(1)}}),
       "Element (0, 1) is not a finite double"},
      {"a remainder that overflows", dense({{flt(1), flt(1e308)}, {flt(-1), flt(1.5e308)}}),
       "An entry of the factors leaves the range of doubles"},
      {"a multiplier that underflows", dense({{flt(1e300), flt(1)}, {flt(1e-300), flt(1)}}),
       "An entry of the factors leaves the range of doubles"},
  };
  for (const Case& c : cases) {
    const MathResult<std::optional<LUDecomposition>> lu = lu_decomposition(c.m);
    ASSERT_FALSE(lu.ok()) << c.what;
    EXPECT_NE(lu.error().fmt_debug().find(c.reason), std::string::npos) << c.what << ": " << lu.error().fmt_debug();
  }
}

TEST(NumberLU, ZeroPivotsAreExchangedOrSkipped) {
  // The float remainder 1e-17 of the singular block is rounding, not a
  // pivot: the column is skipped, never divided by.
  const Matrix m = dense({{flt(1), flt(2), flt(3)}, {flt(0.1), flt(0.2), flt(5)}, {flt(0), flt(0), flt(0)}});
  const LUDecomposition lu = lu_decomposition(m)->value();
  for (const auto& row : grid_of(lu.l))
    for (const auto& x : row) EXPECT_LT(std::abs(x), 1.0 + 1e-12);
  EXPECT_EQ(lu.u.get_element(1, 1), num(0));
  EXPECT_EQ(*lu_decomposition(integer_matrix({{0, 1}, {2, 3}}))->value().p, integer_matrix({{0, 1}, {1, 0}}));
  EXPECT_FALSE(lu_decomposition(integer_matrix({{1, 2, 3}, {4, 5, 6}}))->has_value());
}

TEST(NumberQR, OrthonormalFactorTimesRTransposedOnRandomMatricesOfEveryKindAndRank) {
  std::mt19937_64 rng(47);
  for (const Shape& s : random_shapes(rng, false)) {
    const Matrix m = random_matrix(rng, s.kind, s.rows, s.cols, s.rank);
    const MathResult<std::optional<QRDecomposition>> qr = qr_decomposition_by_column_coefficients(m);
    ASSERT_TRUE(qr.ok()) << qr.error().fmt_debug();
    // A column reduces to zero exactly when the columns are dependent.
    ASSERT_EQ(qr->has_value(), exact_rank(m) == s.cols) << s.rows << " × " << s.cols << ", rank " << s.rank;
    if (!qr->has_value()) continue;
    const Grid q = grid_of((*qr)->q), r = grid_of((*qr)->r);
    expect_product_near(grid_of(m), q, transposed(r), 1e-11, "A = Q·Rᵀ");
    expect_near(product(transposed(q), q), identity_grid(s.cols), 1e-9, "QᵀQ = I");
    for (std::size_t i = 0; i < s.cols; ++i)
      for (std::size_t j = i + 1; j < s.cols; ++j) EXPECT_EQ(r[i][j], 0.0) << "row j holds the coefficients of column j";
  }
}

TEST(NumberQR, AgreesWithGramSchmidtThroughTheSimplifier) {
  std::mt19937_64 rng(53);
  for (int trial = 0; trial < 15; ++trial) {
    // One row would meet the simplifier's √(x²) = x, wrong for a negative
    // float.
    const std::size_t cols = 1 + trial % 4, rows = cols + 1 + trial % 2;
    const Kind kind = static_cast<Kind>(trial % 3);
    const Matrix m = random_matrix(rng, kind, rows, cols, trial % 5 == 4 && cols > 1 ? cols - 1 : cols);
    const std::optional<QRDecomposition> number = qr_decomposition(m).value();
    const std::optional<QRDecomposition> symbolic = symbolic_qr_decomposition(m);
    ASSERT_EQ(number.has_value(), symbolic.has_value()) << m.fmt_debug();
    if (!number) continue;
    // Exact: the first column is the same expressions. From the second on,
    // the simplifier leaves (c·√d)^−2 as a power, so its remainders carry
    // nested radicals where these are rationals; equal in value.
    if (kind != Kind::Floats) {
      for (std::uint64_t i = 0; i < rows; ++i)
        EXPECT_EQ(number->q.get_element(i, 0).fmt_debug(), symbolic->q.get_element(i, 0).fmt_debug());
      EXPECT_EQ(number->r.get_element(0, 0).fmt_debug(), symbolic->r.get_element(0, 0).fmt_debug());
    }
    expect_all_near(number->q, symbolic->q, 1e-9, "Q");
    expect_all_near(number->r, symbolic->r, 1e-9, "R");

  }
}

TEST(NumberQR, ExactNormsAreSquareRootsAndFloatDependenceIsRelative) {
  // Column 0 has norm √2; column 1 keeps (1, −1)·3/2, of norm 3/√2.
  const QRDecomposition qr = qr_decomposition(integer_matrix({{1, 3}, {1, 0}}))->value();
  EXPECT_EQ(qr.r.get_element(0, 0), square_root(num(2)));
  EXPECT_NEAR(grid_of(qr.r)[1][1].real(), 3 / std::sqrt(2.0), 1e-15);
  // Dependent float columns at any scale, and independent ones far below 1.
  for (const double scale : {1e-200, 1.0, 1e200}) {
    EXPECT_FALSE(qr_decomposition(dense({{flt(scale), flt(3 * scale)}, {flt(0.1 * scale), flt(0.3 * scale)}}))->has_value())
        << scale;
    EXPECT_TRUE(qr_decomposition(dense({{flt(scale), flt(0)}, {flt(0), flt(1e-12 * scale)}}))->has_value()) << scale;
  }
}

TEST(NumberDecompositions, ExactWorkAndFloatWorkAreBounded) {
  std::mt19937_64 rng(59);
  const Matrix exact41 = random_integer_matrix(rng, 41, 41);
  EXPECT_FALSE(qr_decomposition(exact41).ok());
  const MathResult<std::optional<LUDecomposition>> refused = lu_decomposition(exact41);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().fmt_debug().find("Matrix too large for exact LU decomposition"), std::string::npos);
  // Entries of 4,000 bits: the fractions of a 40 × 40 elimination would
  // pass the bound on exact work.
  std::vector<std::vector<Expression>> huge(40, std::vector<Expression>(40));
  for (std::size_t i = 0; i < 40; ++i)
    for (std::size_t j = 0; j < 40; ++j) huge[i][j] = Expression::big_integer(mpz_class(1) << (4000 + i + j));
  EXPECT_FALSE(lu_decomposition(dense(huge)).ok());
  // A float matrix of 2^11 rows needs 2^33 multiply-adds.
  EXPECT_FALSE(lu_decomposition(Matrix(SymmetricMatrixData{2048, {flt(1.5)}})).ok());
  EXPECT_FALSE(qr_decomposition(Matrix(SymmetricMatrixData{2048, {flt(1.5)}})).ok());
}

}  // namespace
