/*
 * Checks QR, Cholesky, LU and SVD, with the exact square root, rank, condition number and symbolic
 * determinant, in two ways. Fixed matrices pin an exact result or a refusal; random ones are
 * factored, the factors multiplied back and compared with the input. A refused decomposition is an
 * empty optional, and for QR that optional sits inside a result which is dereferenced first. LU
 * factors are compared as exact rationals, while factors that may hold floats or roots go through
 * numeric grids with a tolerance. Each random test seeds its own generator, so no test depends on
 * another.
 */
#include <gtest/gtest.h>

#include "core/evaluation/substitution.hpp"
#include "matrices/decomposition/cholesky.hpp"
#include "matrices/decomposition/lu.hpp"
#include "matrices/decomposition/qr.hpp"
#include "matrices/decomposition/svd.hpp"
#include "matrices/exact_square_root.hpp"
#include "spectral_support.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using test_support::a, test_support::b, test_support::c, test_support::d, test_support::x;

// Roots of rationals come out in lowest terms, square factors taken out.
TEST(ExactSquareRoot, RationalsInLowestTerms) {
  EXPECT_EQ(square_root(Expression::rational(1, 4)), Expression::rational(1, 2));
  EXPECT_EQ(square_root(Expression::rational(9, 4)), Expression::rational(3, 2));
  // 1/8 is 2/16, so the root is √2/4: the square 16 leaves the radical and the 2 stays under it.
  EXPECT_EQ(square_root(Expression::rational(1, 8)),
            Expression::mul(Expression::rational(1, 4), Expression::pow(num(2), Expression::rational(1, 2))).simplify());
}

TEST(QRDecomposition, FormsAndRefusals) {
  EXPECT_EQ(*qr_decomposition(identity(3)), (QRDecomposition{identity(3), identity(3)}));
  EXPECT_EQ(*qr_decomposition(Matrix(ZeroMatrixData{2, 3})), (QRDecomposition{identity(2), Matrix(ZeroMatrixData{2, 3})}));
  // Dependent columns: a zero remainder refuses the decomposition.
  EXPECT_FALSE(*qr_decomposition(integer_matrix({{1, 1}, {1, 1}})));
  // Column 1 of this form is entirely zero, so its remainder is zero before anything is projected
  // out.
  EXPECT_FALSE(*qr_decomposition(Matrix(LowerTriangularMatrixData{2, {num(1), num(0), num(0)}})));
  // The columns are equal as symbols, so the refusal depends on the symbolic remainder being
  // recognised as zero.
  EXPECT_FALSE(*qr_decomposition(dense({{x, x}, {x, x}})));
}

TEST(QRDecomposition, RIsUpperTriangularWithExactEntries) {
  const std::optional<QRDecomposition> qr = *qr_decomposition(integer_matrix({{3, 0}, {4, 5}}));
  ASSERT_TRUE(qr);
  // Column 0 has norm 5; column 1 projects 4 onto it and keeps norm 3.
  EXPECT_EQ(qr->r, integer_matrix({{5, 4}, {0, 3}}));
  // Column 1 of Q is the remainder over its norm: (0, 5) − 4·(3/5, 4/5) = (−12/5, 9/5), and
  // dividing by 3 gives (−4/5, 3/5).
  EXPECT_EQ(qr->q, dense({{rat(3, 5), rat(-4, 5)}, {rat(4, 5), rat(3, 5)}}));
}

TEST(QRDecomposition, ProductGivesTheInputBackOnRandomMatrices) {
  std::mt19937_64 rng(7);
  for (int trial = 0; trial < 12; ++trial) {
    // Both counts use trial % 3, so the shapes are 2 × 1, 3 × 2 and 4 × 3. There is one more row
    // than columns, which is why QᵀQ is compared with an identity of size cols.
    const std::size_t rows = 2 + trial % 3, cols = 1 + trial % 3;
    const Matrix m = trial % 2 ? random_float_matrix(rng, rows, cols) : random_integer_matrix(rng, rows, cols);
    const std::optional<QRDecomposition> qr = *qr_decomposition(m);
    if (!qr) continue;  // dependent columns
    const Grid q = grid_of(qr->q), r = grid_of(qr->r);
    expect_near(product(q, r), grid_of(m), 1e-9, "Q·R");
    expect_near(product(transposed(q), q), identity_grid(cols), 1e-9, "QᵀQ");
    // Entries below the diagonal of R must be zero exactly; rounding noise left there would fail.
    for (std::size_t i = 0; i < cols; ++i)
      for (std::size_t j = 0; j < i; ++j) EXPECT_EQ(std::abs(r[i][j]), 0.0);
  }
}

TEST(CholeskyDecomposition, PivotsThatAreNotPositiveAreRefused) {
  const Expression root3 = square_root(num(3));
  struct Case {
    const char* what;
    Matrix m;
    // Whether cholesky_decomposition returns a factor at all.
    bool factor;
    // Whether the matrix is shown to be positive definite. This differs from factor for diag(a,
    // 2), where √a can be written down although the sign of a is unknown.
    bool positive_definite;
  };
  // Symmetric data lists the upper triangle row by row, so {4, 2, 3} is [[4, 2], [2, 3]]. A zero
  // pivot is refused like a negative one: the singular float case leaves 4 − 2² = 0.
  const std::vector<Case> cases = {
      {"identity", identity(3), true, true},
      {"diag(-1, 2)", diagonal({num(-1), num(2)}), false, false},
      {"diag(0, 2)", diagonal({num(0), num(2)}), false, false},
      {"diag(a, 2): a formal factor, positive definiteness not shown", diagonal({a, num(2)}), true, false},
      {"scalar -2", Matrix(ScalarMatrixData{2, num(-2)}), false, false},
      {"scalar -1", Matrix(ScalarMatrixData{2, num(-1)}), false, false},
      {"scalar 2", Matrix(ScalarMatrixData{2, num(2)}), true, true},
      {"symmetric [[1,2],[2,1]]", Matrix(SymmetricMatrixData{2, {num(1), num(2), num(1)}}), false, false},
      {"symmetric [[4,2],[2,3]]", Matrix(SymmetricMatrixData{2, {num(4), num(2), num(3)}}), true, true},
      // Eigenvalue −3.32: the last pivot is −4 − 4·(√33/3)⁻², a negative closed form.
      {"indefinite 3 × 3 with an irrational pivot",
       Matrix(SymmetricMatrixData{3, {num(3), num(-1), num(3), num(4), num(-3), num(-1)}}), false, false},
      {"float, singular", Matrix(SymmetricMatrixData{2, {flt(1), flt(2), flt(4)}}), false, false},
      {"float, positive definite", Matrix(SymmetricMatrixData{2, {flt(2), flt(1), flt(2)}}), true, true},
      {"closed forms, pivot √3 − 1/√3 > 0", Matrix(SymmetricMatrixData{2, {root3, num(1), root3}}), true, true},
      {"closed forms, pivot √3 − 4/√3 < 0", Matrix(SymmetricMatrixData{2, {root3, num(2), root3}}), false, false},
      {"closed forms, pivot 2 − (√2)² = 0",
       Matrix(SymmetricMatrixData{2, {num(1), square_root(num(2)), num(2)}}), false, false},
      {"square zero form", Matrix(ZeroMatrixData{2, 2}), false, false},
      {"dense, even when symmetric", integer_matrix({{2, 0}, {0, 2}}), false, false},
      {"upper triangular", Matrix(UpperTriangularMatrixData{2, {num(1), num(0), num(1)}}), false, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(is_positive_definite_cholesky(k.m), k.positive_definite) << k.what;
    EXPECT_EQ(cholesky_decomposition(k.m).has_value(), k.factor) << k.what;
  }
  // By hand: l₀₀ = √4 = 2, l₁₀ = 2/2 = 1, l₁₁ = √(3 − 1²) = √2, which must stay a closed form.
  EXPECT_EQ(cholesky_decomposition(Matrix(SymmetricMatrixData{2, {num(4), num(2), num(3)}}))->l,
            dense({{num(2), num(0)}, {num(1), square_root(num(2))}}));
  EXPECT_EQ(cholesky_decomposition(Matrix(SymmetricMatrixData{1, {a}}))->l.get_element(0, 0), square_root(a));
}

TEST(CholeskyDecomposition, FactorTimesItsTransposeOnRandomPositiveDefiniteMatrices) {
  std::mt19937_64 rng(11);
  for (int trial = 0; trial < 10; ++trial) {
    const std::size_t n = 1 + trial % 4;
    // Bᵀ·B + I is positive definite; its upper triangle builds the form.
    const Matrix base = trial % 2 ? random_float_matrix(rng, n, n) : random_integer_matrix(rng, n, n, 3);
    const Grid bg = grid_of(base);
    Grid s = product(transposed(bg), bg);
    std::vector<Expression> upper;
    // Row by row with j ≥ i, the order the packed symmetric form expects. In even trials the
    // products are whole numbers held in doubles, so llround recovers the exact integers and the
    // matrix stays exact.
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j)
        upper.push_back(trial % 2 ? flt(s[i][j].real() + (i == j)) : num(std::llround(s[i][j].real()) + (i == j)));
    const Matrix m(SymmetricMatrixData{n, upper});
    const std::optional<CholeskyDecomposition> ch = cholesky_decomposition(m);
    ASSERT_TRUE(ch) << m.fmt_debug();
    const Grid l = grid_of(ch->l);
    expect_near(product(l, transposed(l)), grid_of(m), 1e-8, "L·Lᵀ");
  }
}

TEST(LUDecomposition, PermutedProductOnRandomMatrices) {
  std::mt19937_64 rng(3);
  for (int trial = 0; trial < 10; ++trial) {
    // Both arguments use the same remainder, so the matrices are square, of size 1 to 4. Singular
    // draws are not filtered out and must factor too.
    const Matrix m = random_integer_matrix(rng, 1 + trial % 4, 1 + trial % 4);
    const std::optional<LUDecomposition> lu = *lu_decomposition(m);
    ASSERT_TRUE(lu && lu->p);
    // L·U = P·A is compared as exact rationals without tolerance, so the row exchanges recorded in
    // P must match those made during elimination.
    EXPECT_EQ(product(exact_grid_of(lu->l), exact_grid_of(lu->u)), product(exact_grid_of(*lu->p), exact_grid_of(m)))
        << m.fmt_debug();
  }
}

TEST(SVDDecomposition, TrueDecompositionOfNumbers) {
  const std::optional<SVDDecomposition> svd = svd_decomposition(integer_matrix({{3, 0}, {4, 5}}));
  ASSERT_TRUE(svd);
  // AᵀA is [[25, 20], [20, 25]] with eigenvalues 45 and 5; the singular values are their roots,
  // largest first.
  EXPECT_NEAR(svd->sigma.get_element(0, 0).float_value(), std::sqrt(45.0), 1e-12);
  EXPECT_NEAR(svd->sigma.get_element(1, 1).float_value(), std::sqrt(5.0), 1e-12);
  // Thin: a 2 × 3 matrix gives U 2 × 2, Σ 2 × 2, Vᵀ 2 × 3.
  const std::optional<SVDDecomposition> wide = svd_decomposition(integer_matrix({{1, 2, 3}, {4, 5, 6}}));
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->u.dimensions(), (std::pair<std::uint64_t, std::uint64_t>{2, 2}));
  EXPECT_EQ(wide->v_t.dimensions(), (std::pair<std::uint64_t, std::uint64_t>{2, 3}));
}

TEST(SVDDecomposition, SpecialFormsAndSymbols) {
  EXPECT_EQ(svd_decomposition(identity(2)), (SVDDecomposition{identity(2), identity(2), identity(2)}));
  // The zero form is not thin: Σ keeps the 2 × 3 shape and Vᵀ is 3 × 3, where a numeric 2 × 3
  // matrix gives 2 × 2 and 2 × 3.
  EXPECT_EQ(svd_decomposition(Matrix(ZeroMatrixData{2, 3})),
            (SVDDecomposition{identity(2), Matrix(ZeroMatrixData{2, 3}), identity(3)}));
  // The signs move into Vᵀ: U·Σ·Vᵀ = diag(−2, x).
  EXPECT_EQ(svd_decomposition(diagonal({num(-2), x})),
            (SVDDecomposition{identity(2), diagonal({num(2), call("abs", {x})}), diagonal({num(-1), call("sign", {x})})}));
  // General symbolic entries are refused, and so is a matrix in which just one row is numeric.
  EXPECT_FALSE(svd_decomposition(dense({{a, b}, {c, d}})));
  EXPECT_FALSE(svd_decomposition(dense({{a, b, c}, {num(1), num(2), num(3)}, {d, x, num(0)}})));
}

TEST(SVDDecomposition, ProductAndOrthonormalFactorsOnRandomMatrices) {
  std::mt19937_64 rng(5);
  for (int trial = 0; trial < 16; ++trial) {
    // The 16 trials visit each shape from 1 × 1 to 4 × 4 once. Parity also fixes trial % 4, so
    // matrices with 1 or 3 rows hold integers and those with 2 or 4 rows hold floats.
    const std::size_t rows = 1 + trial % 4, cols = 1 + (trial / 4) % 4;
    Matrix m = trial % 2 ? random_float_matrix(rng, rows, cols) : random_integer_matrix(rng, rows, cols);
    if (trial % 5 == 0 && rows > 1) {  // a repeated row makes it rank deficient
      // This happens in trials 5, 10 and 15, with shapes 2 × 2, 3 × 3 and 4 × 4. A singular value
      // is then zero, and its column of U cannot come from dividing A·v by σ, yet the checks below
      // still demand orthonormal factors.
      std::vector<std::vector<Expression>> r = m.to_rows();
      r[rows - 1] = r[0];
      m = dense(r);
    }
    const std::optional<SVDDecomposition> svd = svd_decomposition(m);
    ASSERT_TRUE(svd) << m.fmt_debug();
    const Grid u = grid_of(svd->u), s = grid_of(svd->sigma), vt = grid_of(svd->v_t);
    const std::size_t k = std::min(rows, cols);
    expect_near(product(product(u, s), vt), grid_of(m), 1e-9, "U·Σ·Vᵀ");
    expect_near(product(transposed(u), u), identity_grid(k), 1e-9, "UᵀU");
    expect_near(product(vt, transposed(vt)), identity_grid(k), 1e-9, "Vᵀ·V");
    // Singular values must not increase down the diagonal; equal neighbours are allowed.
    for (std::size_t i = 0; i + 1 < k; ++i) EXPECT_GE(s[i][i].real(), s[i + 1][i + 1].real());
  }
}

TEST(Rank, ExactSymbolicAndFloat) {
  struct Case {
    const char* what;
    Matrix m;
    std::uint64_t rank;
  };
  // In the wide case, row 1 minus twice row 0 is (0, 0, 1): the second pivot sits in column 2, so
  // elimination has to skip column 1 without giving up the row. The general symbolic case has rank
  // 2 because a·d − b·c is not identically zero.
  const std::vector<Case> cases = {
      {"rank one, exact", integer_matrix({{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}), 1},
      {"rank one, floats", dense({{flt(1), flt(2), flt(3)}, {flt(2), flt(4), flt(6)}, {flt(3), flt(6), flt(9)}}), 1},
      {"full rank", integer_matrix({{1, 2}, {3, 4}}), 2},
      {"wide", integer_matrix({{1, 2, 3}, {2, 4, 7}}), 2},
      {"symbolic, dependent", dense({{x, x}, {x, x}}), 1},
      {"symbolic, general", dense({{a, b}, {c, d}}), 2},
      {"symbolic multiple", dense({{a, b}, {Expression::mul(num(2), a), Expression::mul(num(2), b)}}), 1},
      {"diag(1, 0, 2)", diagonal({num(1), num(0), num(2)}), 2},
      {"scalar 0", Matrix(ScalarMatrixData{3, num(0)}), 0},
      {"zero form", Matrix(ZeroMatrixData{3, 3}), 0},
      {"identity", identity(4), 4},
  };
  for (const Case& k : cases) EXPECT_EQ(rank_via_svd(k.m).value(), k.rank) << k.what;
  // Symbolic matrices beyond the elimination bound fail rather than guess.
  std::vector<std::vector<Expression>> big(kMaxSymbolicEliminationSize + 1,
                                           std::vector<Expression>(kMaxSymbolicEliminationSize + 1, x));
  // Filled with x, this matrix has rank 1, but its size is one past the bound, so the result must
  // carry an error and no number.
  EXPECT_FALSE(rank_via_svd(dense(big)).ok());
}

TEST(ConditionNumber, LargestOverSmallestSingularValue) {
  EXPECT_EQ(condition_number_via_svd(identity(3)), num(1));
  // The singular values are 5 and 0. A zero smallest value means infinity, also for the zero
  // matrix below, where the quotient would be 0/0.
  EXPECT_EQ(condition_number_via_svd(integer_matrix({{1, 2}, {2, 4}})), Expression::infinity());
  EXPECT_EQ(condition_number_via_svd(Matrix(ZeroMatrixData{2, 2})), Expression::infinity());
  // The absolute values 8 and 2 give exactly 4, as a number and not a float.
  EXPECT_EQ(condition_number_via_svd(diagonal({num(2), num(-8)})), num(4));
  const Expression c2 = condition_number_via_svd(integer_matrix({{3, 0}, {4, 5}}));
  ASSERT_TRUE(c2.is_float());
  EXPECT_NEAR(c2.float_value(), 3.0, 1e-12);
  // Singular values that cannot be ordered: the unevaluated call, never 1.
  const Matrix symbolic = dense({{a, b}, {c, d}});
  EXPECT_EQ(condition_number_via_svd(symbolic), call("condition_number", {Expression::matrix(symbolic)}));
  // The singular values |a| and 2 are available here, but which one is larger depends on a.
  EXPECT_EQ(condition_number_via_svd(diagonal({a, num(2)})),
            call("condition_number", {Expression::matrix(diagonal({a, num(2)}))}));
}

}  // namespace

namespace {

// The determinant of symbolic entries is their polynomial, multiplied out:
// checked against the float determinant at random values, for entries that
// are monomials and for entries that are sums.
TEST(SymbolicDeterminant, MultipliedOutPolynomialAgreesWithTheFloatDeterminant) {
  std::vector<std::vector<Expression>> symbols(3, std::vector<Expression>(3));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) symbols[i][j] = sym(std::string(1, static_cast<char>('a' + 3 * i + j)).c_str());
  const Expression det3 = dense(symbols).determinant().value();
  ASSERT_TRUE(det3.is_add());
  // Nine distinct letters give 3! = 6 products, none of which cancel; a cofactor form left
  // unexpanded would have three operands.
  EXPECT_EQ(det3.operands().size(), 6u);

  std::mt19937_64 rng(31);
  std::uniform_int_distribution<int> pick(-4, 4);
  for (int trial = 0; trial < 6; ++trial) {
    const std::size_t n = 3 + trial % 3;
    std::vector<std::vector<Expression>> rows(n), values(n);
    // The value put in for x. rows holds each entry as an expression and values holds the same
    // entry at this point: in trial 1, k = 3 and l = −1 give 3·x − 1 and 3·1.5 − 1 = 3.5.
    const double at = 0.5 + trial;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        const int k = pick(rng), l = pick(rng);
        // k·x, or k·x + l when the trial is odd (the general path).
        Expression e = Expression::mul(num(k), x);
        if (trial % 2) e = Expression::add(e, num(l));
        rows[i].push_back(e.simplify());
        values[i].push_back(flt(k * at + (trial % 2 ? l : 0)));
      }
    const MathResult<Expression> symbolic_det = dense(rows).determinant();
    ASSERT_TRUE(symbolic_det.ok()) << symbolic_det.error().fmt_debug();
    const Expression det = *symbolic_det;
    const double expected = dense(values).determinant().value().float_value();
    const Expression substituted = substitute(det, VariableMap{{"x", flt(at)}});
    // The tolerance grows with the determinant, and the added 1 keeps it usable when the expected
    // value is zero.
    EXPECT_NEAR(complex_of(substituted).real(), expected, 1e-6 * (1 + std::fabs(expected))) << text(substituted);
  }
}

}  // namespace
