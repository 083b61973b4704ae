/*
 * Checks eigenvalues, eigenvectors and the matrix functions built on them: exponential, square
 * root, logarithm and integer powers. Small matrices pin closed forms and the order of the values,
 * and random ones are tested through identities such as A·v = λ·v, exactly where the eigenvalues
 * are integers. Eigenvalue j belongs to column j of the eigenvector matrix, and the pair checks
 * rely on that pairing. An empty optional means there is no eigenbasis or that the function is not
 * available for the matrix.
 */
#include <gtest/gtest.h>

#include "core/zero_one.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "matrices/eigenvalues/power_methods.hpp"
#include "matrices/exact_square_root.hpp"
#include "matrices/operations/matrix_expressions.hpp"
#include "spectral_support.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using test_support::a, test_support::b, test_support::c, test_support::d, test_support::x;

// Printed forms let whole lists be compared, in order and with repeats, and make a failure
// readable.
std::vector<std::string> texts(const std::vector<Expression>& v) {
  std::vector<std::string> out;
  for (const Expression& e : v) out.push_back(text(e));
  return out;
}

TEST(Eigenvalues, ByFormAndClosedForm) {
  struct Case {
    const char* what;
    Matrix m;
    std::vector<Expression> expected;
  };
  // Order is part of the expectation. Diagonal and triangular matrices list their diagonal from
  // the top, repeats included. In the quadratic case the block [[3, 4], [1, 1]] gives t² − 4t − 1,
  // so 2 ± √5 follow the rational root 2 although 2 + √5 is larger.
  const std::vector<Case> cases = {
      {"diag(3, 1, 2)", diagonal({num(3), num(1), num(2)}), {num(3), num(1), num(2)}},
      {"zero 2 × 3: one zero per row", Matrix(ZeroMatrixData{2, 3}), {num(0), num(0)}},
      {"scalar", Matrix(ScalarMatrixData{3, x}), {x, x, x}},
      {"[[1,2],[2,1]]", integer_matrix({{1, 2}, {2, 1}}), {num(3), num(-1)}},
      {"rotation", integer_matrix({{0, -1}, {1, 0}}), {Expression::i(), Expression::mul(num(-1), Expression::i()).simplify()}},
      {"triangular, symbolic", dense({{a, b, c}, {num(0), d, x}, {num(0), num(0), a}}), {a, d, a}},
      {"upper form", Matrix(UpperTriangularMatrixData{2, {a, b, c}}), {a, c}},
      {"integer roots", integer_matrix({{2, 0, 0}, {0, 3, 4}, {0, 4, 9}}), {num(11), num(2), num(1)}},
      {"a quadratic factor", integer_matrix({{2, 0, 0}, {1, 3, 4}, {0, 1, 1}}),
       {num(2), Expression::add(num(2), square_root(num(5))).simplify(),
        Expression::add(num(2), Expression::mul(num(-1), square_root(num(5)))).simplify()}},
      {"general symbolic 3 × 3: not found", dense({{a, b, c}, {d, x, a}, {b, c, d}}), {}},
      {"not square", integer_matrix({{1, 2, 3}, {4, 5, 6}}), {}},
  };
  // Calling value() on every case means that "not found" and "not square" are successful results
  // with an empty list, not errors.
  for (const Case& k : cases) EXPECT_EQ(texts(eigenvalues(k.m).value()), texts(k.expected)) << k.what;
}

// Σλ = trace and Πλ = det numerically, and A·v = λ·v for every column.
void expect_eigen_pairs(const Matrix& m, double tolerance) {
  const std::uint64_t n = m.dimensions().first;
  const Grid g = grid_of(m);
  const std::vector<Expression> values = eigenvalues(m).value();
  // Repeated eigenvalues must be listed as often as they occur, or the sum and product below would
  // miss the trace and determinant.
  ASSERT_EQ(values.size(), n) << m.fmt_debug();
  std::complex<double> sum = 0.0, prod = 1.0, trace = 0.0;
  for (const Expression& v : values) {
    sum += complex_of(v);
    prod *= complex_of(v);
  }
  for (std::uint64_t i = 0; i < n; ++i) trace += g[i][i];
  EXPECT_LT(std::abs(sum - trace), tolerance) << m.fmt_debug();
  const MathResult<Expression> det = m.determinant();
  ASSERT_TRUE(det.ok());
  // Scaled by the product, since determinants of the larger matrices lose absolute precision as
  // they grow.
  EXPECT_LT(std::abs(prod - complex_of(*det)), tolerance * (1.0 + std::abs(prod))) << m.fmt_debug();
  const std::optional<EigenDecomposition> e = eigen_decomposition(m);
  if (!e) return;  // no eigenbasis
  const Grid v = grid_of(e->eigenvectors);
  const Grid av = product(g, v);
  for (std::uint64_t j = 0; j < n; ++j) {
    // Taken from the decomposition and not from the list above, so that value and column come from
    // the same call.
    const std::complex<double> lambda = complex_of(e->eigenvalues[j]);
    double norm = 0.0;
    for (std::uint64_t i = 0; i < n; ++i) norm += std::norm(v[i][j]);
    // A zero column would satisfy A·v = λ·v for any λ. norm is the squared length here; the root
    // is taken in the tolerance below.
    EXPECT_GT(norm, 1e-12);
    for (std::uint64_t i = 0; i < n; ++i) EXPECT_LT(std::abs(av[i][j] - lambda * v[i][j]), tolerance * (1 + std::sqrt(norm)));
  }
}

TEST(Eigenvalues, TraceDeterminantAndEigenvectorsOnRandomMatrices) {
  std::mt19937_64 rng(23);
  for (int trial = 0; trial < 24; ++trial) {
    // Sizes run from 2 to 6, and every third matrix holds floats.
    const std::size_t n = 2 + trial % 5;
    expect_eigen_pairs(trial % 3 == 2 ? random_float_matrix(rng, n, n) : random_integer_matrix(rng, n, n), 1e-7);
  }
}

TEST(Eigenvalues, ExactEigenvectorsForIntegerEigenvalues) {
  // U·T·U⁻¹ with U unimodular and T triangular has the integer diagonal of T
  // as eigenvalues; A·v = λ·v must then hold exactly.
  std::mt19937_64 rng(29);
  std::uniform_int_distribution<int> pick(-3, 3);
  for (int trial = 0; trial < 12; ++trial) {
    const std::size_t n = 3 + trial % 3;
    ExactGrid t(n, std::vector<mpq_class>(n, 0)), u(n, std::vector<mpq_class>(n, 0)), inv(n, std::vector<mpq_class>(n, 0));
    for (std::size_t i = 0; i < n; ++i) {
      // With only seven possible values, repeats on the diagonal are common; together with nonzero
      // entries above it they can leave A without an eigenbasis.
      t[i][i] = pick(rng);
      u[i][i] = inv[i][i] = 1;
      for (std::size_t j = i + 1; j < n; ++j) t[i][j] = trial % 2 ? pick(rng) : 0;  // diagonalizable when 0
    }
    // The inverse of I + k·e is I − k·e because e·e = 0. Each step multiplies u on the right and
    // its inverse multiplies inv on the left, which keeps u·inv = I; for n = 3, U = S₀·S₁ and U⁻¹
    // = S₁⁻¹·S₀⁻¹.
    for (std::size_t i = 0; i + 1 < n; ++i) {  // U = Π (I + k·e_{i+1,i}); built with its inverse
      const int k = pick(rng);
      ExactGrid step(n, std::vector<mpq_class>(n, 0)), back = step;
      for (std::size_t r = 0; r < n; ++r) step[r][r] = back[r][r] = 1;
      step[i + 1][i] = k;
      back[i + 1][i] = -k;
      u = product(u, step);
      inv = product(back, inv);
    }
    const ExactGrid am = product(product(u, t), inv);
    std::vector<std::vector<std::int64_t>> rows(n, std::vector<std::int64_t>(n));
    // All three factors have integer entries, so each denominator is 1 and taking the numerator
    // loses nothing.
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) rows[i][j] = am[i][j].get_num().get_si();
    const Matrix m = integer_matrix(rows);
    const std::optional<EigenDecomposition> e = eigen_decomposition(m);
    // A refusal is accepted only if is_diagonalizable agrees with it.
    if (!e) {
      EXPECT_FALSE(is_diagonalizable(m));
      continue;
    }
    const ExactGrid v = exact_grid_of(e->eigenvectors);
    const ExactGrid av = product(am, v);
    for (std::size_t j = 0; j < n; ++j) {
      // The eigenvalue must be an exact integer, not a float close to one; the rational comparison
      // below reads it through number().
      ASSERT_TRUE(e->eigenvalues[j].is_integer()) << text(e->eigenvalues[j]);
      for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(av[i][j], e->eigenvalues[j].number().to_mpq() * v[i][j]);
    }
  }
}

TEST(Eigenvalues, JordanBlocksHaveNoEigenbasis) {
  // Eigenvalue 2 is double but has a single eigenvector direction, so two independent columns
  // cannot be found for it.
  const Matrix jordan = integer_matrix({{2, 1, 0}, {0, 2, 0}, {0, 0, 3}});
  EXPECT_FALSE(eigen_decomposition(jordan));
  EXPECT_FALSE(is_diagonalizable(jordan));
  EXPECT_FALSE(is_diagonalizable(integer_matrix({{1, 1}, {0, 1}})));
  EXPECT_FALSE(answer(matrix_exponential_eigen(jordan)));
  EXPECT_TRUE(is_diagonalizable(integer_matrix({{2, 0, 0}, {0, 2, 0}, {1, 0, 3}})));
  EXPECT_TRUE(is_diagonalizable(diagonal({x, x})));
  // A 3-cycle: eigenvalue 1 and the two complex cube roots of unity.
  const std::optional<EigenDecomposition> cycle = eigen_decomposition(Matrix(PermutationMatrixData{{1, 2, 0}}));
  ASSERT_TRUE(cycle);
  // t³ − 1 = (t − 1)(t² + t + 1): the rational root comes before the complex pair.
  EXPECT_EQ(cycle->eigenvalues[0], num(1));
}

TEST(Eigenvalues, TwoByTwoEigenvectorColumnsFollowTheValues) {
  const std::optional<EigenDecomposition> e = eigen_decomposition(integer_matrix({{1, 2}, {2, 1}}));
  ASSERT_TRUE(e);
  EXPECT_EQ(texts(e->eigenvalues), texts({num(3), num(-1)}));
  // Columns are (b, λ − a) without normalisation: a = 1 and b = 2 give (2, 2) for λ = 3 and (2,
  // −2) for λ = −1.
  EXPECT_EQ(e->eigenvectors, integer_matrix({{2, 2}, {2, -2}}));
  // Symbolic: columns (b, λᵢ − a).
  const std::optional<EigenDecomposition> s = eigen_decomposition(dense({{a, b}, {c, d}}));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->eigenvectors.get_element(0, 0), b);
  EXPECT_EQ(texts({s->eigenvectors.get_element(1, 1)}),
            texts({Expression::add(s->eigenvalues[1], Expression::mul(num(-1), a)).simplify()}));
}

TEST(Eigenvalues, NilpotencyAndDeterminant) {
  struct Case {
    const char* what;
    Matrix m;
    bool nilpotent;
  };
  const std::vector<Case> cases = {
      {"scalar 0", Matrix(ScalarMatrixData{2, num(0)}), true},
      {"zero 2 × 2", Matrix(ZeroMatrixData{2, 2}), true},
      {"zero 2 × 3", Matrix(ZeroMatrixData{2, 3}), false},
      {"strictly upper", integer_matrix({{0, 1, 5}, {0, 0, 1}, {0, 0, 0}}), true},
      {"[[1,1],[-1,-1]]", integer_matrix({{1, 1}, {-1, -1}}), true},
      {"identity", identity(2), false},
      {"[[0,1],[1,0]]", integer_matrix({{0, 1}, {1, 0}}), false},
      {"not square", integer_matrix({{0, 0, 0}, {0, 0, 0}}), false},
  };
  // Nilpotency needs a square matrix, so a 2 × 3 matrix of zeros is not nilpotent in either form.
  for (const Case& k : cases) EXPECT_EQ(is_nilpotent(k.m), k.nilpotent) << k.what;
  EXPECT_EQ(determinant_via_eigenvalues(diagonal({num(2), num(3)})), num(6));
  EXPECT_EQ(determinant_via_eigenvalues(integer_matrix({{2, 0, 0}, {0, 3, 4}, {0, 4, 9}})), num(22));
  // A matrix that is not square has an empty eigenvalue list, which must not turn into the empty
  // product 1.
  EXPECT_EQ(determinant_via_eigenvalues(integer_matrix({{1, 2, 3}, {4, 5, 6}})), Expression::undefined_call());
}

TEST(MatrixFunctions, ThroughTheEigenbasis) {
  const std::optional<Matrix> cube = matrix_power_eigen(integer_matrix({{1, 2}, {2, 1}}), 3);
  ASSERT_TRUE(cube);
  // The eigenvalues 3 and −1 cube to 27 and −1, giving (27 − 1)/2 = 13 on the diagonal and (27 +
  // 1)/2 = 14 beside it.
  expect_near(grid_of(*cube), {{13.0, 14.0}, {14.0, 13.0}}, 1e-12, "cube");
  // √A squared is A.
  const Matrix spd = integer_matrix({{2, 1}, {1, 2}});
  const std::optional<Matrix> root = answer(matrix_sqrt_eigen(spd));
  ASSERT_TRUE(root);
  expect_near(product(grid_of(*root), grid_of(*root)), grid_of(spd), 1e-9, "sqrt squared");
  // exp of a nilpotent-free diagonalisable matrix: V·diag(e^λ)·V⁻¹.
  const std::optional<Matrix> exp = answer(matrix_exponential_eigen(spd));
  ASSERT_TRUE(exp);
  const double e1 = std::exp(1.0), e3 = std::exp(3.0);
  // The eigenvalues are 3 and 1 with eigenvectors (1, 1) and (1, −1), hence half the sum and half
  // the difference of e³ and e.
  expect_near(grid_of(*exp), {{(e3 + e1) / 2, (e3 - e1) / 2}, {(e3 - e1) / 2, (e3 + e1) / 2}}, 1e-9, "exp");
  EXPECT_FALSE(answer(matrix_logarithm_eigen(integer_matrix({{1, 1}, {1, 1}}))));  // eigenvalue 0
  EXPECT_EQ(answer(matrix_exponential_eigen(Matrix(ZeroMatrixData{2, 2}))), diagonal({call("exp", {num(0)}), call("exp", {num(0)})}).optimized());
}

TEST(MatrixFunctions, PowersBySpecialForm) {
  const Matrix zero23(ZeroMatrixData{2, 3});
  // Power 0 of the 2 × 3 zero form is the identity sized by its rows, and a positive power returns
  // the form unchanged; a negative one is refused.
  EXPECT_EQ(matrix_power_special(zero23, 0), identity(2));
  EXPECT_EQ(matrix_power_special(zero23, 2), zero23);
  EXPECT_FALSE(matrix_power_special(zero23, -1));
  EXPECT_EQ(matrix_power_special(identity(3), -5), identity(3));
  EXPECT_EQ(matrix_power_special(diagonal({num(2), num(3)}), -1), diagonal({rat(1, 2), rat(1, 3)}));
  EXPECT_FALSE(matrix_power_special(diagonal({num(2), num(0)}), -1));  // singular
  EXPECT_FALSE(matrix_power_special(Matrix(ScalarMatrixData{2, num(0)}), -3));
  EXPECT_FALSE(matrix_power_eigen(integer_matrix({{1, 2}, {2, 4}}), -1));  // singular
  // The matrix is singular, but a positive power needs no inverse, so the exponent bound alone
  // causes this refusal.
  EXPECT_FALSE(matrix_power_eigen(integer_matrix({{1, 2}, {2, 4}}), kMaxMatrixPowerExponent + 1));
}

TEST(PowerIteration, OneEstimateAndItsVector) {
  const EigenDecomposition e = power_iteration_eigenvalues(integer_matrix({{2, 0, 0}, {0, 3, 4}, {0, 4, 9}}));
  ASSERT_EQ(e.eigenvalues.size(), 1u);
  // The vector is returned as a 1 × 3 row, unlike the columns of eigen_decomposition.
  EXPECT_EQ(e.eigenvectors.dimensions(), (std::pair<std::uint64_t, std::uint64_t>{1, 3}));
  // The other eigenvalues are 2 and 1, so even this wide tolerance singles out the dominant one.
  EXPECT_NEAR(complex_of(e.eigenvalues[0]).real(), 11.0, 0.5);
  EXPECT_TRUE(is_small_value(num(0), x));
  // A symbol counts as small against itself but not against a different symbol.
  EXPECT_TRUE(is_small_value(x, x));
  EXPECT_FALSE(is_small_value(x, a));
}

}  // namespace
