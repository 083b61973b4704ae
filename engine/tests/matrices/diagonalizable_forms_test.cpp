// Diagonalizability is a property of the entries, not of the form that
// holds them: every special form agrees with the dense matrix of the same
// entries and with an exact decision made here (the squarefree part of the
// characteristic polynomial annihilates A), and so do the
// eigen-decomposition and the matrix functions built on it. Real symmetric
// matrices always have an eigenbasis, however close their eigenvalues, and
// A·V = V·Λ holds for the one returned, with V invertible.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "matrices/eigenvalues/computation.hpp"
#include "matrices/eigenvalues/power_methods.hpp"
#include "spectral_support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

bool is_rational(const Expression& e) { return e.is_number() && !e.is_float(); }

// The rank of V: exactly for rational entries, else by elimination of
// the unit columns in long double with pivots counted above 1e-9.
std::uint64_t rank_of(const Matrix& v) {
  const std::uint64_t n = v.dimensions().first;
  bool exact = true;
  for (std::uint64_t i = 0; i < n; ++i)
    for (std::uint64_t j = 0; j < n; ++j) exact = exact && is_rational(v.get_element(i, j));
  using Entry = std::complex<long double>;
  std::vector<std::vector<Entry>> unit(n, std::vector<Entry>(n));
  ExactGrid rows;
  if (exact) {
    rows = exact_grid_of(v);
  } else {
    const Grid g = grid_of(v);
    for (std::uint64_t j = 0; j < n; ++j) {
      long double norm = 0;
      for (std::uint64_t i = 0; i < n; ++i) norm += std::norm(Entry(g[i][j]));
      for (std::uint64_t i = 0; i < n; ++i) unit[i][j] = norm > 0 ? Entry(g[i][j]) / std::sqrt(norm) : Entry(0);
    }
  }
  std::uint64_t rank = 0;
  for (std::uint64_t col = 0; col < n && rank < n; ++col) {
    std::uint64_t pivot = rank;
    for (std::uint64_t i = rank; i < n; ++i)
      if (exact ? rows[i][col] != 0 && rows[pivot][col] == 0 : std::abs(unit[i][col]) > std::abs(unit[pivot][col]))
        pivot = i;
    if (exact ? rows[pivot][col] == 0 : std::abs(unit[pivot][col]) <= 1e-9L) continue;
    if (exact) {
      std::swap(rows[rank], rows[pivot]);
      for (std::uint64_t i = rank + 1; i < n; ++i) {
        const mpq_class f = rows[i][col] / rows[rank][col];
        for (std::uint64_t j = col; j < n; ++j) rows[i][j] -= f * rows[rank][j];
      }
    } else {
      std::swap(unit[rank], unit[pivot]);
      for (std::uint64_t i = rank + 1; i < n; ++i) {
        const Entry f = unit[i][col] / unit[rank][col];
        for (std::uint64_t j = col; j < n; ++j) unit[i][j] -= f * unit[rank][j];
      }
    }
    ++rank;
  }
  return rank;
}

using Poly = std::vector<mpq_class>;  // constant first, no trailing zero

Poly remainder(Poly a, const Poly& b) {
  while (a.size() >= b.size() && !a.empty()) {
    const mpq_class f = a.back() / b.back();
    const std::size_t shift = a.size() - b.size();
    for (std::size_t k = 0; k < b.size(); ++k) a[shift + k] -= f * b[k];
    while (!a.empty() && a.back() == 0) a.pop_back();
  }
  return a;
}

Poly quotient(Poly a, const Poly& b) {
  Poly q(a.size() - b.size() + 1, 0);
  for (std::size_t shift = q.size(); shift-- > 0;) {
    q[shift] = a[shift + b.size() - 1] / b.back();
    for (std::size_t k = 0; k < b.size(); ++k) a[shift + k] -= q[shift] * b[k];
  }
  return q;
}

// Over ℂ, A is diagonalizable exactly when the product of the distinct
// factors t − λ of its characteristic polynomial p, p / gcd(p, p′),
// annihilates it.
bool diagonalizable_exactly(const ExactGrid& a) {
  const std::size_t n = a.size();
  const Poly p = faddeev_leverrier(a);
  Poly derivative;
  for (std::size_t k = 1; k < p.size(); ++k) derivative.push_back(p[k] * static_cast<long>(k));
  Poly g = p, h = derivative;
  while (!h.empty()) g = std::exchange(h, remainder(g, h));
  const Poly s = quotient(p, g);
  ExactGrid value(n, std::vector<mpq_class>(n, 0));
  for (std::size_t k = s.size(); k-- > 0;) {
    value = product(value, a);
    for (std::size_t i = 0; i < n; ++i) value[i][i] += s[k];
  }
  for (const auto& row : value)
    for (const mpq_class& x : row)
      if (x != 0) return false;
  return true;
}

// The entries as exact rationals, a float as the dyadic number it is.
ExactGrid exact_entries(const Matrix& m) {
  const std::uint64_t n = m.dimensions().first;
  ExactGrid out(n, std::vector<mpq_class>(n));
  for (std::uint64_t i = 0; i < n; ++i)
    for (std::uint64_t j = 0; j < n; ++j) {
      const Expression e = m.get_element(i, j);
      out[i][j] = e.is_float() ? mpq_class(e.float_value()) : e.number().to_mpq();
    }
  return out;
}

// A·V = V·Λ column by column, to `tolerance` of ‖A‖·‖v‖, with no zero column.
void expect_eigenbasis(const Matrix& a, const EigenDecomposition& d, double tolerance, const std::string& what) {
  const std::uint64_t n = a.dimensions().first;
  ASSERT_EQ(d.eigenvalues.size(), n) << what;
  const Grid g = grid_of(a);
  const Grid v = grid_of(d.eigenvectors);
  const Grid av = product(g, v);
  double size = 1.0;
  for (const auto& row : g)
    for (const auto& z : row) size = std::max(size, std::abs(z));
  for (std::uint64_t j = 0; j < n; ++j) {
    const std::complex<double> lambda = complex_of(d.eigenvalues[j]);
    double norm = 0.0;
    for (std::uint64_t i = 0; i < n; ++i) norm += std::norm(v[i][j]);
    norm = std::sqrt(norm);
    ASSERT_GT(norm, 1e-9) << what;
    for (std::uint64_t i = 0; i < n; ++i)
      EXPECT_LT(std::abs(av[i][j] - lambda * v[i][j]), tolerance * size * norm) << what << " column " << j;
  }
  EXPECT_EQ(rank_of(d.eigenvectors), n) << what << " eigenvectors " << d.eigenvectors.fmt_debug();
}

Matrix symmetric_of(std::uint64_t n, const std::vector<std::int64_t>& upper) {
  std::vector<Expression> elements;
  for (const std::int64_t v : upper) elements.push_back(num(v));
  return Matrix(SymmetricMatrixData{n, std::move(elements)});
}

TEST(DiagonalizableForms, ReportedSymmetricMatrix) {
  // t⁴ − 36t³ + 193t² + 2564t − 8330: four distinct real roots, none rational.
  const Matrix s = symmetric_of(4, {3, 0, 1, 0, 16, -2, 13, 17, -2, 0});
  for (const Matrix& m : {s, Matrix::dense(s.to_rows())}) {
    EXPECT_TRUE(is_diagonalizable(m)) << m.fmt_debug();
    const std::optional<EigenDecomposition> d = eigen_decomposition(m);
    ASSERT_TRUE(d) << m.fmt_debug();
    expect_eigenbasis(m, *d, 1e-9, m.fmt_debug());
    EXPECT_TRUE(answer(matrix_exponential_eigen(m)));
    EXPECT_TRUE(answer(matrix_sqrt_eigen(m)));
  }
}

// Every form from random entries: small integers (repeated eigenvalues and
// Jordan blocks are common) or floats.
Matrix random_form(std::mt19937_64& rng, int form, std::uint64_t n, bool floats) {
  std::uniform_int_distribution<int> pick(-2, 2);
  const auto entry = [&] { return floats ? flt(pick(rng) + 0.5 * pick(rng)) : num(pick(rng)); };
  const auto entries = [&](std::uint64_t count) {
    std::vector<Expression> out;
    for (std::uint64_t k = 0; k < count; ++k) out.push_back(entry());
    return out;
  };
  const std::uint64_t packed = n * (n + 1) / 2;
  switch (form) {
    case 0: return Matrix(IdentityMatrixData{n});
    case 1: return Matrix(ZeroMatrixData{n, n});
    case 2: return Matrix(DiagonalMatrixData{entries(n)});
    case 3: return Matrix(ScalarMatrixData{n, entry()});
    case 4: return Matrix(UpperTriangularMatrixData{n, entries(packed)});
    case 5: return Matrix(LowerTriangularMatrixData{n, entries(packed)});
    case 6: return Matrix(SymmetricMatrixData{n, entries(packed)});
    default: {
      std::vector<std::uint64_t> p(n);
      for (std::uint64_t i = 0; i < n; ++i) p[i] = i;
      std::shuffle(p.begin(), p.end(), rng);
      return Matrix(PermutationMatrixData{p});
    }
  }
}

TEST(DiagonalizableForms, EveryFormAgreesWithItsDenseMatrix) {
  std::mt19937_64 rng(106);
  for (int trial = 0; trial < 960; ++trial) {
    const int form = trial % 8;
    const std::uint64_t n = 1 + (trial / 8) % 5;
    const Matrix m = random_form(rng, form, n, trial % 16 >= 8);
    const Matrix dense_form = Matrix::dense(m.to_rows());
    const std::string what = m.fmt_debug();
    EXPECT_EQ(is_diagonalizable(m), is_diagonalizable(dense_form)) << what;
    const std::optional<EigenDecomposition> d = eigen_decomposition(m), dense_d = eigen_decomposition(dense_form);
    ASSERT_EQ(d.has_value(), dense_d.has_value()) << what;
    EXPECT_EQ(is_diagonalizable(m), d.has_value()) << what;
    if (d) expect_eigenbasis(m, *d, 1e-9, what);
    EXPECT_EQ(answer(matrix_exponential_eigen(m)).has_value(), answer(matrix_exponential_eigen(dense_form)).has_value()) << what;
    EXPECT_EQ(answer(matrix_sqrt_eigen(m)).has_value(), answer(matrix_sqrt_eigen(dense_form)).has_value()) << what;
    // The spectral theorem: real symmetric entries always have an eigenbasis.
    if (form == 6 || form <= 3) {
      EXPECT_TRUE(d) << what;
    }
    // Exact entries are decided; floats only claim what holds exactly.
    const bool exactly = diagonalizable_exactly(exact_entries(m));
    if (trial % 16 < 8) {
      EXPECT_EQ(is_diagonalizable(m), exactly) << what;
    } else if (is_diagonalizable(m)) {
      EXPECT_TRUE(exactly) << what;
    }
  }
}

TEST(DiagonalizableForms, SymmetricMatricesWithComplexEntries) {
  // [[1, i], [i, −1]] squares to zero without being zero: nilpotent, no
  // eigenbasis, though symmetric. [[1, i], [i, 1]] has 1 ± i.
  const Expression i = Expression::i();
  const struct {
    Matrix m;
    bool diagonalizable;
  } cases[] = {
      {Matrix(SymmetricMatrixData{2, {num(1), i, num(-1)}}), false},
      {Matrix(SymmetricMatrixData{2, {num(1), i, num(1)}}), true},
      {Matrix(SymmetricMatrixData{3, {num(1), i, num(0), num(-1), num(0), num(2)}}), false},
  };
  for (const auto& k : cases)
    for (const Matrix& m : {k.m, Matrix::dense(k.m.to_rows())}) {
      EXPECT_EQ(is_diagonalizable(m), k.diagonalizable) << m.fmt_debug();
      const std::optional<EigenDecomposition> d = eigen_decomposition(m);
      EXPECT_EQ(d.has_value(), k.diagonalizable) << m.fmt_debug();
      if (d) expect_eigenbasis(m, *d, 1e-12, m.fmt_debug());
      EXPECT_EQ(answer(matrix_exponential_eigen(m)).has_value(), k.diagonalizable) << m.fmt_debug();
    }
}

TEST(DiagonalizableForms, SymmetricPositiveDefiniteMatricesHaveAnEigenbasis) {
  std::mt19937_64 rng(8106);
  std::uniform_int_distribution<std::int64_t> pick(-4, 4);
  for (int trial = 0; trial < 3000; ++trial) {
    std::int64_t b[4][4];
    for (auto& row : b)
      for (auto& x : row) x = pick(rng);
    std::vector<std::int64_t> upper;  // BᵀB + I
    for (int i = 0; i < 4; ++i)
      for (int j = i; j < 4; ++j) {
        std::int64_t s = i == j ? 1 : 0;
        for (int k = 0; k < 4; ++k) s += b[k][i] * b[k][j];
        upper.push_back(s);
      }
    const Matrix m = symmetric_of(4, upper);
    const std::optional<EigenDecomposition> d = eigen_decomposition(m);
    ASSERT_TRUE(d) << m.fmt_debug();
    EXPECT_TRUE(is_diagonalizable(m));
    expect_eigenbasis(m, *d, 1e-9, m.fmt_debug());
  }
}

TEST(DiagonalizableForms, CloseEigenvaluesOfASymmetricFloatMatrix) {
  // Eigenvalues 1 ± 1e-9 (and 3): one eigenvalue to the float tolerance
  // of the eigenvector search, whose closed form for 2 × 2 matrices then
  // sees a Jordan block; still a basis.
  const Matrix two = float_matrix({{1.0, 1e-9}, {1e-9, 1.0}});
  ASSERT_TRUE(eigen_decomposition(two));
  expect_eigenbasis(two, *eigen_decomposition(two), 1e-12, two.fmt_debug());
  const Matrix three = float_matrix({{1.0, 1e-9, 0.0}, {1e-9, 1.0, 0.0}, {0.0, 0.0, 3.0}});
  ASSERT_TRUE(eigen_decomposition(three));
  expect_eigenbasis(three, *eigen_decomposition(three), 1e-8, three.fmt_debug());
}

}  // namespace
