/*
 * Checks exponentials, logarithms, roots and powers of matrices, eigenvector pairs, inverses and
 * Cholesky claims against answers worked out here: known diagonal forms, a Taylor series, closed
 * forms and leading minors. The tests build matrices from exact numbers, Floats or symbolic
 * entries, call the library, and mostly turn the result into a complex grid to compare it within a
 * tolerance. Each random test has its own seeded generator, so a change in its draws leaves the
 * other tests' matrices alone. An absent result counts too: for defective or singular matrices it
 * is the expected answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "core/zero_one.hpp"
#include "matrices/decomposition/cholesky.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "matrices/eigenvalues/power_methods.hpp"
#include "matrices/exact_square_root.hpp"
#include "simplify/expand/expand.hpp"
#include "spectral_support.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using C = std::complex<double>;
using MatrixFunction = std::function<std::optional<Matrix>(const Matrix&)>;

using test_support::x;

double largest(const Grid& g) {
  double m = 0.0;
  for (const auto& row : g)
    for (const C& z : row) m = std::max(m, std::abs(z));
  return m;
}

// The tolerance grows with the expected matrix: a largest entry of 1e4 allows about 1e-4, while an
// all-zero matrix still allows 1e-8. Small entries beside large ones are therefore checked
// loosely.
void expect_close(const Grid& actual, const Grid& expected, const std::string& what) {
  expect_near(actual, expected, 1e-8 * (1.0 + largest(expected)), what.c_str());
}

// For square grids only, since the number of rows also sizes the columns.
Grid complex_grid(const ExactGrid& g) {
  Grid out(g.size(), std::vector<C>(g.size()));
  for (std::size_t i = 0; i < g.size(); ++i)
    for (std::size_t j = 0; j < g.size(); ++j) out[i][j] = g[i][j].get_d();
  return out;
}

// exp by scaling, a Taylor sum and squaring, independent of eigenvalues.
Grid series_exp(const Grid& a) {
  const std::size_t n = a.size();
  int halvings = 0;
  // The largest entry times n bounds the row-sum norm. It is halved until at most 0.25: n = 2 with
  // largest entry 3 goes 6, 3, 1.5, 0.75, 0.375, 0.1875, so 5 halvings and a division by 32. At
  // that size the terms left out after k = 29 are far below double precision.
  for (double norm = largest(a) * static_cast<double>(n); norm > 0.25; norm /= 2) ++halvings;
  Grid scaled = a;
  for (auto& row : scaled)
    for (C& z : row) z /= std::pow(2.0, halvings);
  Grid sum = identity_grid(n), term = identity_grid(n);
  for (int k = 1; k < 30; ++k) {
    // term goes from Xᵏ⁻¹/(k − 1)! to Xᵏ/k! by one product and one division, so no large factorial
    // is formed.
    term = product(term, scaled);
    for (auto& row : term)
      for (C& z : row) z /= static_cast<double>(k);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) sum[i][j] += term[i][j];
  }
  // Undoes the scaling, as exp(A) = exp(A/2ˢ) squared s times. The count must equal the halvings
  // above.
  for (int s = 0; s < halvings; ++s) sum = product(sum, sum);
  return sum;
}

// The two callables must stand for the same function: the test applies scalar to the known
// eigenvalues and expects matrix to agree. A new entry must be defined at the integers 1 to 6,
// from which those eigenvalues are drawn.
struct NamedFunction {
  const char* name;
  MatrixFunction matrix;
  std::function<C(C)> scalar;
};

const std::vector<NamedFunction>& matrix_functions() {
  static const std::vector<NamedFunction> functions = {
      {"exp", [](const Matrix& m) { return answer(matrix_exponential_eigen(m)); }, [](C z) { return std::exp(z); }},
      {"ln", [](const Matrix& m) { return answer(matrix_logarithm_eigen(m)); }, [](C z) { return std::log(z); }},
      {"sqrt", [](const Matrix& m) { return answer(matrix_sqrt_eigen(m)); }, [](C z) { return std::sqrt(z); }},
      {"cube", [](const Matrix& m) { return matrix_power_eigen(m, 3); }, [](C z) { return z * z * z; }},
      {"inverse square", [](const Matrix& m) { return matrix_power_eigen(m, -2); }, [](C z) { return 1.0 / (z * z); }},
  };
  return functions;
}

TEST(MatrixFunctions, AgreeWithTheDiagonalFormOnRandomDiagonalisableMatrices) {
  // A = U·D·U⁻¹ with D distinct positive integers: f(A) = U·f(D)·U⁻¹.
  std::mt19937_64 rng(41);
  for (int trial = 0; trial < 18; ++trial) {
    const std::size_t n = 2 + trial % 3;
    const bool floats = trial % 2 == 1;
    // Shuffling 1 to 6 and taking the first n gives distinct eigenvalues without redrawing. Being
    // positive, they keep ln and the inverse square defined and the principal square root real.
    std::vector<int> values(6);
    std::iota(values.begin(), values.end(), 1);
    std::shuffle(values.begin(), values.end(), rng);
    ExactGrid d(n, std::vector<mpq_class>(n, 0));
    for (std::size_t i = 0; i < n; ++i) d[i][i] = values[i];
    const auto [u, inverse] = random_unimodular(rng, n);
    const ExactGrid a = product(product(u, d), inverse);
    const Matrix m = matrix_of(a, floats);
    for (const NamedFunction& f : matrix_functions()) {
      Grid fd(n, std::vector<C>(n, 0.0));
      // f.scalar is applied to the same values[i] that stand in d, so fd keeps the column order of
      // u; any other order would pair eigenvalues with the wrong vectors.
      for (std::size_t i = 0; i < n; ++i) fd[i][i] = f.scalar(values[i]);
      const std::optional<Matrix> result = f.matrix(m);
      ASSERT_TRUE(result) << f.name << " of " << m.fmt_debug();
      expect_close(grid_of(*result), product(product(complex_grid(u), fd), complex_grid(inverse)),
                   std::string(f.name) + " of " + m.fmt_debug());
    }
  }
}

TEST(MatrixFunctions, AgreeWithThePowerSeriesOnRandomMatrices) {
  // Irrational and complex eigenvalues: exp against its series, √A squared
  // and exp(ln A) against A.
  std::mt19937_64 rng(43);
  for (int trial = 0; trial < 16; ++trial) {
    const std::size_t n = trial % 2 ? 2 + trial % 3 : 2;
    const Matrix m = trial % 2 ? random_float_matrix(rng, n, n) : random_integer_matrix(rng, n, n, 3);
    const Grid a = grid_of(m);
    const std::optional<Matrix> exp = answer(matrix_exponential_eigen(m));
    // A missing exponential is accepted only if is_diagonalizable also says no, as for a Jordan
    // block [[1,1],[0,1]]. The root and the logarithm are then not tried.
    if (!exp) {
      EXPECT_FALSE(is_diagonalizable(m)) << m.fmt_debug();
      continue;
    }
    expect_close(grid_of(*exp), series_exp(a), "exp of " + m.fmt_debug());
    // The root is checked by squaring it, which needs no reference root and no choice of branch.
    // Unlike the logarithm it must exist at an eigenvalue 0 as well.
    const std::optional<Matrix> root = answer(matrix_sqrt_eigen(m));
    ASSERT_TRUE(root);
    const Grid r = grid_of(*root);
    expect_close(product(r, r), a, "sqrt squared of " + m.fmt_debug());
    const std::optional<Matrix> log = answer(matrix_logarithm_eigen(m));
    if (!log) continue;  // an eigenvalue 0
    expect_close(series_exp(grid_of(*log)), a, "exp of ln of " + m.fmt_debug());
  }
}

// A·V = V·Λ column by column, numerically.
void expect_eigen_pairs(const Matrix& m, const EigenDecomposition& e, const std::string& what) {
  const Grid v = grid_of(e.eigenvectors);
  const Grid av = product(grid_of(m), v);
  // Pairing is by index: eigenvalue j belongs to column j. For diag(1, 2) with the identity as
  // eigenvectors, the values in the order 2, 1 would miss by 1 and fail, though the set is right.
  for (std::size_t j = 0; j < e.eigenvalues.size(); ++j) {
    const C lambda = complex_of(e.eigenvalues[j]);
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_LT(std::abs(av[i][j] - lambda * v[i][j]), 1e-9) << what << " column " << j;
  }
}

TEST(EigenDecomposition, TriangularMatricesPairEachValueWithItsVector) {
  struct Case {
    const char* what;
    Matrix m;
    bool diagonalizable;
  };
  // The three false cases repeat an eigenvalue that has a single independent eigenvector. The
  // corner 1e-12 changes nothing in that: any nonzero corner leaves the block defective, so it
  // must not be rounded to 0, which would give a diagonal matrix.
  const std::vector<Case> cases = {
      {"dense diag(1, 2), not in normal form", integer_matrix({{1, 0}, {0, 2}}), true},
      {"symmetric diag(2, 5)", Matrix(SymmetricMatrixData{2, {num(2), num(0), num(5)}}), true},
      {"lower [[3,0],[4,5]]", integer_matrix({{3, 0}, {4, 5}}), true},
      {"upper [[2,7],[0,-1]]", integer_matrix({{2, 7}, {0, -1}}), true},
      {"floats [[3,0],[4,5]]", dense({{flt(3), flt(0)}, {flt(4), flt(5)}}), true},
      {"floats diag(1, 2, 3) in a dense 3 × 3", dense({{flt(1), flt(0), flt(0)}, {flt(0), flt(2), flt(0)}, {flt(0), flt(0), flt(3)}}), true},
      {"float Jordan block", dense({{flt(1), flt(1)}, {flt(0), flt(1)}}), false},
      {"float Jordan block with a tiny corner", dense({{flt(1), flt(1e-12)}, {flt(0), flt(1)}}), false},
      {"float 3 × 3 Jordan block", dense({{flt(2), flt(1), flt(0)}, {flt(0), flt(2), flt(0)}, {flt(0), flt(0), flt(3)}}), false},
  };
  for (const Case& k : cases) {
    const std::optional<EigenDecomposition> e = eigen_decomposition(k.m);
    EXPECT_EQ(e.has_value(), k.diagonalizable) << k.what;
    EXPECT_EQ(is_diagonalizable(k.m), k.diagonalizable) << k.what;
    if (e) expect_eigen_pairs(k.m, *e, k.what);
    // These functions are computed through an eigenbasis, so without one the exponential must
    // report no answer instead of a wrong matrix.
    if (!k.diagonalizable) {
      EXPECT_FALSE(answer(matrix_exponential_eigen(k.m))) << k.what;
    }
  }
  // Symbolic entries: the eigenvalues of a triangular matrix are its diagonal entries, and the
  // vector comparison also fixes their order, a before d.
  const Expression a = sym("a"), c = sym("c"), d = sym("d");
  const std::optional<EigenDecomposition> s = eigen_decomposition(dense({{a, num(0)}, {c, d}}));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->eigenvalues, (std::vector<Expression>{a, d}));
}

TEST(EigenDecomposition, PairsHoldOnRandomTriangularMatrices) {
  // Upper, lower and diagonal matrices kept dense: distinct diagonal entries
  // always give an eigenbasis, paired column by column.
  std::mt19937_64 rng(59);
  std::uniform_int_distribution<int> pick(-4, 4);
  for (int trial = 0; trial < 36; ++trial) {
    const std::size_t n = 2 + trial % 3;
    const int shape = trial % 3;  // 0 upper, 1 lower, 2 diagonal
    const bool floats = trial % 2 == 1;
    std::vector<std::vector<Expression>> rows(n);
    std::vector<int> diagonal_values;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        const bool kept = i == j || (shape == 0 && j > i) || (shape == 1 && j < i);
        // The generator is called only for kept positions, so the shape decides how many numbers a
        // matrix consumes.
        const int v = kept ? pick(rng) : 0;
        if (i == j) diagonal_values.push_back(v);
        rows[i].push_back(floats ? flt(v) : num(v));
      }
    const Matrix m = dense(rows);
    const std::optional<EigenDecomposition> e = eigen_decomposition(m);
    std::sort(diagonal_values.begin(), diagonal_values.end());
    // After sorting, equal entries are neighbours, so finding no equal pair means that the
    // diagonal, and with it the spectrum, is distinct.
    const bool distinct = std::adjacent_find(diagonal_values.begin(), diagonal_values.end()) == diagonal_values.end();
    // A diagonal matrix has the unit vectors as eigenbasis even with repeated entries. A
    // triangular one with repeats may have none, so there a decomposition is not demanded, but one
    // that comes back is still checked.
    if (distinct || shape == 2) {
      ASSERT_TRUE(e) << m.fmt_debug();
    }
    if (e) expect_eigen_pairs(m, *e, m.fmt_debug());
  }
}

TEST(EigenDecomposition, FloatMatricesGetFloatEigenvalues) {
  // The three spectra differ in kind: (5 ± √33)/2 is irrational, ±i is complex, and 1 and 3 are
  // whole numbers. All must come back as float values, the whole ones too.
  for (const Matrix& m : {dense({{flt(1), flt(2)}, {flt(3), flt(4)}}), dense({{flt(0), flt(-1)}, {flt(1), flt(0)}}),
                          dense({{flt(2), flt(1)}, {flt(1), flt(2)}})}) {
    const std::optional<EigenDecomposition> e = eigen_decomposition(m);
    ASSERT_TRUE(e) << m.fmt_debug();
    for (const Expression& v : e->eigenvalues) EXPECT_TRUE(is_float_value(v)) << v.fmt_debug();
    expect_eigen_pairs(m, *e, m.fmt_debug());
  }
}

// The direct sum of the square blocks as a symmetric form.
Matrix symmetric_sum(const std::vector<std::vector<std::vector<std::int64_t>>>& blocks) {
  std::size_t n = 0;
  for (const auto& b : blocks) n += b.size();
  std::vector<std::vector<std::int64_t>> full(n, std::vector<std::int64_t>(n, 0));
  // at is the row and column where the next block starts: blocks of size 2, 2 and 1 start at 0, 2
  // and 4. Only the upper triangle is packed afterwards, so the blocks themselves must be
  // symmetric.
  std::size_t at = 0;
  for (const auto& b : blocks) {
    for (std::size_t i = 0; i < b.size(); ++i)
      for (std::size_t j = 0; j < b.size(); ++j) full[at + i][at + j] = b[i][j];
    at += b.size();
  }
  std::vector<Expression> upper;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i; j < n; ++j) upper.push_back(num(full[i][j]));
  return Matrix(SymmetricMatrixData{n, std::move(upper)});
}

TEST(MatrixFunctions, ExponentialOfSymmetricMatricesWithRepeatedEigenvalues) {
  // [[1,−2],[−2,−1]] squares to 5·I, so its exponential is cosh √5·I +
  // (sinh √5/√5)·A; twice over beside [1], the eigenvalues ±√5 are double.
  // A 3 × 3 block twice over gives double roots of a cubic.
  const std::vector<std::vector<std::int64_t>> pair = {{1, -2}, {-2, -1}}, one = {{1}};
  // Its characteristic polynomial t³ − t² − 4t + 1 has no rational root, so the doubled
  // eigenvalues cannot be split off as rational numbers.
  const std::vector<std::vector<std::int64_t>> cubic = {{2, 1, 0}, {1, 0, 1}, {0, 1, -1}};
  // sh already contains the division by √5, so the block below is ch·I + sh·A: ch + sh and ch − sh
  // on the diagonal and −2·sh beside it.
  const double r = std::sqrt(5.0), ch = std::cosh(r), sh = std::sinh(r) / r;
  const Grid block = {{ch + sh, -2 * sh}, {-2 * sh, ch - sh}};
  Grid expected(5, std::vector<C>(5, 0.0));
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j) expected[i][j] = expected[i + 2][j + 2] = block[i][j];
  expected[4][4] = std::exp(1.0);
  const Matrix twice_cubic = symmetric_sum({cubic, cubic});
  const std::vector<std::pair<Matrix, Grid>> cases = {
      {symmetric_sum({pair, pair, one}), expected},
      {twice_cubic, series_exp(grid_of(twice_cubic))},
  };
  for (const auto& [m, want] : cases) {
    for (const Matrix& form : {m, Matrix::dense(m.to_rows())}) {
      const std::optional<Matrix> exp = answer(matrix_exponential_eigen(form));
      ASSERT_TRUE(exp) << form.fmt_debug();
      const Grid g = grid_of(*exp);
      // Relative to the largest entry and far tighter than expect_close, so error from nearly
      // equal computed copies of a double eigenvalue would show.
      expect_near(g, want, 1e-13 * largest(want), form.fmt_debug().c_str());
      // Mirrored entries are compared with ==, so a result symmetric only up to rounding fails, in
      // dense storage as in packed.
      for (std::size_t i = 0; i < g.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_EQ(g[i][j], g[j][i]) << form.fmt_debug();
    }
  }
}

TEST(MatrixFunctions, LogarithmIsNatural) {
  // [[2,1],[1,2]] has eigenvalues 3 and 1: ln A = (ln 3 / 2)·[[1,1],[1,1]].
  const std::optional<Matrix> log = answer(matrix_logarithm_eigen(Matrix(SymmetricMatrixData{2, {num(2), num(1), num(2)}})));
  ASSERT_TRUE(log);
  // The projection onto (1, 1) is half the all-ones matrix, and ln 1 = 0 removes the other term.
  // The entries are about 0.549; a logarithm to base 10 would give 0.239.
  const double h = std::log(3.0) / 2;
  expect_close(grid_of(*log), {{h, h}, {h, h}}, "ln");
}

// Row 2 is a combination of rows 0 and 1, moved to a random position.
std::vector<std::vector<Expression>> singular_rows(std::mt19937_64& rng, const std::function<Expression()>& entry,
                                                   const Expression& k, const Expression& l) {
  std::vector<std::vector<Expression>> rows(3);
  for (int r = 0; r < 2; ++r)
    for (int j = 0; j < 3; ++j) rows[r].push_back(entry());
  // Expanding multiplies products out, for example (x + 1)·(3x + 2) to 3x² + 5x + 2, so the
  // dependence on the other rows does not show as a common factor.
  for (int j = 0; j < 3; ++j)
    rows[2].push_back(expand(Expression::add({Expression::mul({k, rows[0][j]}), Expression::mul({l, rows[1][j]})})).simplify());
  // The index may be 2, which leaves the dependent row last; otherwise it comes first or second.
  std::swap(rows[2], rows[rng() % 3]);
  return rows;
}

TEST(Inverse, SingularMatricesOfEveryEntryKindHaveNone) {
  std::mt19937_64 rng(47);
  std::uniform_int_distribution<int> pick(-4, 4);
  const Expression root2 = square_root(num(2));
  struct Kind {
    const char* name;
    std::function<Expression()> entry;
    Expression k, l;
  };
  // k and l are chosen to keep the combined row in the same kind as its entries. The Floats are
  // quarters times 0.5 and −1.25, which doubles hold exactly, so that row is dependent without
  // rounding.
  const std::vector<Kind> kinds = {
      {"integers", [&] { return num(pick(rng)); }, num(2), num(-3)},
      {"rationals", [&] { return rat(pick(rng), 3); }, rat(1, 2), num(2)},
      {"floats", [&] { return flt(pick(rng) / 4.0); }, flt(0.5), flt(-1.25)},
      {"polynomials in x", [&] { return Expression::add({Expression::mul({num(pick(rng)), x}), num(pick(rng))}).simplify(); },
       Expression::add({x, num(1)}), num(2)},
      {"closed forms in √2", [&] { return Expression::add({num(pick(rng)), Expression::mul({num(pick(rng)), root2})}).simplify(); },
       root2, num(-1)},
  };
  for (const Kind& kind : kinds)
    for (int trial = 0; trial < 6; ++trial) {
      const Matrix m = dense(singular_rows(rng, kind.entry, kind.k, kind.l));
      // Dimensions 0 × 0 are how inverse() reports that there is none. The determinant, by
      // contrast, must succeed and give zero.
      EXPECT_EQ(m.inverse().dimensions(), (std::pair<std::uint64_t, std::uint64_t>{0, 0})) << kind.name << " " << m.fmt_debug();
      const MathResult<Expression> det = m.determinant();
      ASSERT_TRUE(det.ok()) << kind.name << " " << m.fmt_debug();
      // Closed forms may come back unreduced (2^(3/2) beside 2^(1/2)): by value.
      EXPECT_TRUE(is_zero(expand(*det)) || std::abs(complex_of(*det)) < 1e-9) << kind.name << " " << det->fmt_debug();
    }
}

TEST(Inverse, ExactNumbersAreDecidedExactlyAndFloatsByTheRoundingOfTheirPivots) {
  // Invertible, though every pivot is below 1e-10 in floating point.
  const Matrix tiny = dense({{rat(1, 100000000000LL), num(0)}, {num(1), rat(1, 100000000000LL)}});
  // With e = 1e-11 the inverse of [[e,0],[1,e]] is [[1/e,0],[−1/e²,1/e]], hence 1e11 and −1e22.
  // The tolerance 1e6 is 1e-5 of the diagonal entries.
  expect_near(grid_of(tiny.inverse()), {{1e11, 0.0}, {-1e22, 1e11}}, 1e6, "inverse of the tiny matrix");
  const std::pair<std::uint64_t, std::uint64_t> none{0, 0};
  // The same values as Floats: every pivot clears the rounding of its
  // elimination, so they are not singular either.
  expect_near(grid_of(dense({{flt(1e-11), flt(0)}, {flt(1), flt(1e-11)}}).inverse()), {{1e11, 0.0}, {-1e22, 1e11}}, 1e6,
              "inverse of the tiny Floats");
  // Singular with large entries: rounding leaves pivots far above 1e-10.
  std::vector<std::vector<Expression>> rows(3);
  // The rows are 1e9 times (1,2,3), (4,5,6), (7,8,9), and the first minus twice the second plus
  // the third is 0. The determinant must be the Float 0 itself, not a small remainder.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) rows[i].push_back(flt(1e9 * (3 * i + j + 1)));
  const Matrix large = dense(rows);
  EXPECT_EQ(large.inverse().dimensions(), none);
  EXPECT_EQ(large.determinant().value(), flt(0));
}

// The leading principal minors, numerically.
std::vector<double> leading_minors(const Grid& a) {
  // Each k starts again from a fresh copy of the leading k × k block, so row exchanges stay inside
  // that block. The determinant is the product of the pivots, negated at each exchange:
  // [[0,1],[1,0]] gives 0 for k = 1 and −1 for k = 2.
  std::vector<double> out;
  for (std::size_t k = 1; k <= a.size(); ++k) {
    Grid g(k, std::vector<C>(k));
    for (std::size_t i = 0; i < k; ++i)
      for (std::size_t j = 0; j < k; ++j) g[i][j] = a[i][j];
    C det = 1.0;
    for (std::size_t c = 0; c < k; ++c) {
      std::size_t p = c;
      for (std::size_t r = c + 1; r < k; ++r)
        if (std::abs(g[r][c]) > std::abs(g[p][c])) p = r;
      // The pivot is the largest candidate, so a zero here means that the rest of the column is
      // zero and the minor is 0. Stopping also avoids the division by g[c][c] below.
      if (std::abs(g[p][c]) == 0.0) {
        det = 0.0;
        break;
      }
      if (p != c) {
        std::swap(g[p], g[c]);
        det = -det;
      }
      det *= g[c][c];
      for (std::size_t r = c + 1; r < k; ++r) {
        const C f = g[r][c] / g[c][c];
        for (std::size_t j = c; j < k; ++j) g[r][j] -= f * g[c][j];
      }
    }
    out.push_back(det.real());
  }
  return out;
}

TEST(CholeskyDecomposition, ClaimedOnlyWhereDecidedOnRandomSymmetricMatrices) {
  // Sylvester: positive definite exactly when every leading minor is
  // positive. Minors too close to zero to read in floating point are skipped.
  std::mt19937_64 rng(53);
  std::uniform_int_distribution<int> pick(-3, 3);
  const Expression root2 = square_root(num(2));
  for (int trial = 0; trial < 60; ++trial) {
    const std::size_t n = 1 + trial % 4;
    std::vector<Expression> upper;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j) {
        // Adding 4 on the diagonal puts it in 1 to 7 against −3 to 3 elsewhere, which yields both
        // definite and indefinite matrices. The √2 entries add a further random multiple, so their
        // diagonal can be negative too.
        const int v = pick(rng) + (i == j ? 4 : 0);
        switch (trial % 3) {
          case 0: upper.push_back(num(v)); break;
          case 1: upper.push_back(flt(v + 0.25)); break;
          default: upper.push_back(Expression::add({num(v), Expression::mul({num(pick(rng)), root2})}).simplify());
        }
      }
    const Matrix m(SymmetricMatrixData{n, upper});
    const Grid a = grid_of(m);
    const std::vector<double> minors = leading_minors(a);
    // The two flags leave a gap: [[3,3],[3,3]] has minors 3 and 0, so neither is set and no
    // particular answer is demanded.
    const bool all_positive = std::all_of(minors.begin(), minors.end(), [](double v) { return v > 1e-9; });
    const bool some_negative = std::any_of(minors.begin(), minors.end(), [](double v) { return v < -1e-9; });
    const std::optional<CholeskyDecomposition> ch = cholesky_decomposition(m);
    const bool claimed = is_positive_definite_cholesky(m);
    if (all_positive) {
      EXPECT_TRUE(claimed) << m.fmt_debug();
    }
    if (some_negative) {
      EXPECT_FALSE(claimed) << m.fmt_debug();
      EXPECT_FALSE(ch) << m.fmt_debug();
    }
    // Holds for the undecided matrices as well: the yes-or-no test and the factorisation must
    // agree even where the minors do not settle the answer.
    EXPECT_EQ(ch.has_value(), claimed) << m.fmt_debug();
    if (ch) {
      const Grid l = grid_of(ch->l);
      expect_close(product(l, transposed(l)), a, "L·Lᵀ of " + m.fmt_debug());
    }
  }
}

}  // namespace
