// Linear systems x′ = A·x: the failures in their order, the general
// solution by eigenpairs, and the constants fitted to initial values,
// checked against the system itself on random diagonalizable matrices.
#include "calculus/ode/systems.hpp"
#include "ode/support.hpp"

namespace ode_test {
namespace {

using Rows = std::vector<std::vector<Expression>>;

// Entries become exact integer expressions in dense storage, so the zero tests on the solutions
// need no tolerance. Tests that want another storage form convert the result or build that form
// directly.
Matrix integer_matrix(const std::vector<std::vector<std::int64_t>>& values) {
  Rows rows;
  for (const auto& row : values) {
    rows.emplace_back();
    for (std::int64_t v : row) rows.back().push_back(num(v));
  }
  return Matrix::dense(std::move(rows));
}

// The text "(solved)" matches no expected message, so an unexpected success shows up as a plain
// string mismatch instead of reading the error of a result that has none.
std::string failure(const LinearSystemResult& r) { return r.ok() ? "(solved)" : r.error().fmt_debug(); }

// x′ = A·x exactly and x(0) = x0.
void expect_solves(const Matrix& a, const std::vector<Expression>& x, const std::vector<Expression>& x0) {
  // The size comes from the solution, so the matrix needs at least that many rows and columns and
  // x0 at least that many entries.
  const std::uint64_t n = x.size();
  for (std::uint64_t j = 0; j < n; ++j) {
    Expression rhs = num(0);
    for (std::uint64_t k = 0; k < n; ++k) rhs = add2(rhs, mul2(a.get_element(j, k), x[k]));
    // Expanding the residual lets like exponentials cancel term by term. The simplifier must reach
    // exactly zero, which is why solutions with nested radicals are compared at sample points
    // elsewhere.
    EXPECT_TRUE(is_zero(expand(minus(derivative(x[j], t_var), rhs)))) << j << ": " << x[j].fmt_debug();
    EXPECT_TRUE(same_value(substitute(x[j], {{"t", num(0)}}).simplify(), x0[j])) << x[j].fmt_debug();
  }
}

TEST(LinearSystems, FailuresComeInTheOrderOfTheirChecks) {
  const LinearSystemSolver solver;
  // The empty list of initial values has the wrong length as well, so getting the shape message
  // shows that squareness is tested before the length.
  const Matrix wide = Matrix::dense({{num(1), num(2), num(3)}, {num(4), num(5), num(6)}});
  EXPECT_EQ(failure(solver.solve(wide, t_var, std::vector<Expression>{})),
            "NotLinearForm { reason: \"Coefficient matrix must be square, got 2\u00d73\" }");
  // A repeated eigenvalue with too few eigenvectors leads here: [[1, 1], [0, 1]] has eigenvalue 1
  // twice but only the direction (1, 0).
  const char* jordan = "NotImplemented { feature: \"Non-diagonalizable systems (requires Jordan normal form)\" }";
  EXPECT_EQ(failure(solver.solve(integer_matrix({{1, 1}, {0, 1}}), t_var, std::nullopt)), jordan);
  EXPECT_EQ(failure(solver.solve(integer_matrix({{1, 1}, {0, 1}}).optimized(), t_var, std::nullopt)), jordan);
  // One defective block is enough to fail: eigenvalue 2 appears twice with a single eigenvector,
  // although eigenvalue 3 has its own.
  EXPECT_EQ(failure(solver.solve(integer_matrix({{2, 1, 0}, {0, 2, 0}, {0, 0, 3}}), t_var, std::nullopt)), jordan);
  // This matrix has the distinct eigenvalues 3 and -1, so the three initial values for two
  // unknowns are the only thing left to reject.
  EXPECT_EQ(failure(solver.solve(integer_matrix({{1, 2}, {2, 1}}), t_var,
                                 std::vector<Expression>{num(1), num(2), num(3)})),
            "NotLinearForm { reason: \"Initial conditions length 3 does not match system size 2\" }");
}

TEST(LinearSystems, SizesBeyondTheBoundsFailBeforeAnyWork) {
  const LinearSystemSolver solver;
  const char* failed = "NotImplemented { feature: \"Eigendecomposition failed\" }";
  EXPECT_EQ(failure(solver.solve(Matrix(IdentityMatrixData{kMaxLinearSystemSize + 1}), t_var, std::nullopt)), failed);
  // With 2^40 rows, even one allocation per row would be hopeless, so the size has to be refused
  // from the matrix description alone.
  EXPECT_EQ(failure(solver.solve(Matrix(IdentityMatrixData{std::uint64_t{1} << 40}), t_var, std::nullopt)), failed);
  Rows symbolic(11, std::vector<Expression>(11, num(0)));
  // Each row holds a single symbol a, one column to the right of the diagonal, and the last row
  // wraps round to column 0.
  for (std::size_t k = 0; k < 11; ++k) symbolic[k][(k + 1) % 11] = parse("a");
  EXPECT_EQ(failure(solver.solve(Matrix::dense(symbolic), t_var, std::nullopt)), failed);
  // The bound is inclusive: a system of exactly the largest size is still solved.
  EXPECT_TRUE(solver.solve(Matrix(IdentityMatrixData{kMaxLinearSystemSize}), t_var, std::nullopt).ok());
}

TEST(LinearSystems, DiagonalSystemsHaveOneConstantPerRow) {
  const LinearSystemSolver solver;
  const Matrix diagonal = Matrix(DiagonalMatrixData{{num(1), num(2)}});
  auto general = solver.solve(diagonal, t_var, std::nullopt);
  ASSERT_TRUE(general.ok());
  EXPECT_EXPR(general.value()[0], canon("C1*exp(t)"));
  EXPECT_EXPR(general.value()[1], canon("C2*exp(2*t)"));
  // Both exponentials are 1 at t = 0, so the constants are the initial values themselves, 3 and 4.
  auto fitted = solver.solve(diagonal, t_var, std::vector<Expression>{num(3), num(4)});
  ASSERT_TRUE(fitted.ok());
  EXPECT_EXPR(fitted.value()[0], canon("3*exp(t)"));
  EXPECT_EXPR(fitted.value()[1], canon("4*exp(2*t)"));
  // solve_2x2 works on the special form of [[a, 0], [0, d]].
  auto two = solver.solve_2x2(parse("a"), num(0), num(0), parse("k"), t_var);
  ASSERT_TRUE(two.ok());
  EXPECT_EXPR(two.value()[1], mul2(parse("C2"), Expression::function("exp", {mul2(parse("k"), parse("t"))})).simplify());
}

TEST(LinearSystems, TwoByTwoInItsSymmetricFormSatisfiesTheSystem) {
  // The eigenvalues are 1 + 2 = 3 and 1 - 2 = -1, with eigenvectors along (1, 1) and (1, -1).
  auto r = LinearSystemSolver().solve_2x2(num(1), num(2), num(2), num(1), t_var);
  ASSERT_TRUE(r.ok()) << failure(r);
  const Matrix a = integer_matrix({{1, 2}, {2, 1}});
  const std::vector<Expression>& x = r.value();
  for (std::size_t j = 0; j < 2; ++j) {
    const Expression rhs = add2(mul2(a.get_element(j, 0), x[0]), mul2(a.get_element(j, 1), x[1]));
    EXPECT_TRUE(is_zero(expand(minus(derivative(x[j], t_var), rhs)))) << x[j].fmt_debug();
    // Neither eigenvector has a zero entry, so C1 must occur in both components.
    EXPECT_NE(x[j].count_variable_occurrences(Symbol("C1")), 0u);
  }
}

TEST(LinearSystems, ConstantsComeFromTheWholeSystemWithPivoting) {
  // The eigenvectors of [[0, 1], [1, 0]] may put a zero where row 1 of
  // V·C = x(0) would need its pivot.
  const LinearSystemSolver solver;
  const Matrix swap = integer_matrix({{0, 1}, {1, 0}});
  const std::vector<Expression> x0 = {parse("a"), parse("b")};
  auto r = solver.solve(swap, t_var, x0);
  ASSERT_TRUE(r.ok()) << failure(r);
  // Fitting has to replace both constants, so neither name may survive in a component.
  for (const Expression& component : r.value()) {
    EXPECT_EQ(component.count_variable_occurrences(Symbol("C1")) + component.count_variable_occurrences(Symbol("C2")), 0u);
  }
  expect_solves(swap, r.value(), x0);
  // The permutation {1, 0} is the same matrix as swap in another storage form, so its solution is
  // checked against the dense one.
  const Matrix permuted = Matrix(PermutationMatrixData{{1, 0}});
  auto p = solver.solve(permuted, t_var, std::vector<Expression>{num(5), num(7)});
  ASSERT_TRUE(p.ok()) << failure(p);
  expect_solves(swap, p.value(), {num(5), num(7)});
}

TEST(LinearSystems, IrrationalEigenvectorsAreFittedOverExpressions) {
  const Matrix a = integer_matrix({{1, 1}, {1, 0}});  // eigenvalues (1 ± √5)/2
  auto r = LinearSystemSolver().solve(a, t_var, std::vector<Expression>{num(1), num(0)});
  ASSERT_TRUE(r.ok()) << failure(r);
  // Checked at points: the simplifier leaves nested radicals that it
  // cannot prove zero.
  std::mt19937 rng(5);
  const std::vector<Expression>& x = r.value();
  // Row 0 of the matrix says x0' = x0 + x1 and row 1 says x1' = x0.
  EXPECT_TRUE(agree_at_points(derivative(x[0], t_var), add2(x[0], x[1]), rng));
  EXPECT_TRUE(agree_at_points(derivative(x[1], t_var), x[0], rng));
  // At t = 0 no variable remains in the component. Adding t to both sides leaves their difference
  // unchanged and gives the sampling something to vary.
  EXPECT_TRUE(agree_at_points(add2(substitute(x[0], {{"t", num(0)}}), parse("t")), add2(num(1), parse("t")), rng));
  EXPECT_TRUE(agree_at_points(add2(substitute(x[1], {{"t", num(0)}}), parse("t")), parse("t"), rng));
}

using IntRows = std::vector<std::vector<std::int64_t>>;

// Both arguments must be square and of the same size, since only the first one is measured.
IntRows multiply(const IntRows& a, const IntRows& b) {
  const std::size_t n = a.size();
  IntRows out(n, std::vector<std::int64_t>(n, 0));
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c < n; ++c)
      for (std::size_t k = 0; k < n; ++k) out[r][c] += a[r][k] * b[k][c];
  return out;
}

IntRows identity(std::size_t n) {
  IntRows out(n, std::vector<std::int64_t>(n, 0));
  for (std::size_t k = 0; k < n; ++k) out[k][k] = 1;
  return out;
}

// A = P·D·P⁻¹ with a unimodular integer P and distinct integer eigenvalues.
TEST(LinearSystemsProperty, SolutionsSatisfyTheSystemAndTheInitialValues) {
  std::mt19937 rng(1216);
  std::uniform_int_distribution<int> small(-3, 3);
  for (int round = 0; round < 24; ++round) {
    // The size cycles through 2, 3 and 4, giving eight rounds of each.
    const std::size_t n = 2 + round % 3;
    // P is a product of row additions, P⁻¹ the product of their inverses.
    IntRows p = identity(n), p_inverse = identity(n);
    for (int op = 0; op < 4; ++op) {
      // The offset from r lies between 1 and n - 1, so c never equals r. With n = 3, r = 2 and a
      // remainder of 1, c = (2 + 1 + 1) % 3 = 1.
      const std::size_t r = rng() % n, c = (r + 1 + rng() % (n - 1)) % n;
      const std::int64_t k = small(rng);
      IntRows e = identity(n), e_inverse = identity(n);
      // Because r and c differ, adding k times one row is undone by adding -k times it. A k of 0
      // simply leaves the identity.
      e[r][c] = k;
      e_inverse[r][c] = -k;
      p = multiply(p, e);
      // Inverses multiply in reverse order: for P = E1·E2 the inverse is E2⁻¹·E1⁻¹, so each new
      // inverse goes on the left.
      p_inverse = multiply(e_inverse, p_inverse);
    }
    IntRows d = identity(n);
    std::vector<std::int64_t> values;
    // The range -3 to 3 offers seven values and at most four are needed, so distinct ones can
    // always be found.
    while (values.size() < n) {
      const std::int64_t v = small(rng);
      // Distinct eigenvalues guarantee a full set of eigenvectors, which keeps every round away
      // from the non-diagonalizable failure. Zero is allowed, so some matrices may be singular.
      if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    }
    for (std::size_t k = 0; k < n; ++k) d[k][k] = values[k];
    const Matrix a = integer_matrix(multiply(multiply(p, d), p_inverse));
    std::vector<Expression> x0;
    for (std::size_t k = 0; k < n; ++k) x0.push_back(num(small(rng)));
    auto r = LinearSystemSolver().solve(a, t_var, x0);
    ASSERT_TRUE(r.ok()) << a.fmt_debug() << " " << failure(r);
    expect_solves(a, r.value(), x0);
  }
}

}  // namespace
}  // namespace ode_test
