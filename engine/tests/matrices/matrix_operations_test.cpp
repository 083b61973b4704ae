/*
 * Checks the operations on concrete matrices: transpose, trace, determinant, LU, triangular
 * solving, inverse, powers and method calls. Most tests fill a table in which the actual results
 * are computed as the table is built, then compare the debug text of both sides. Symbols as
 * entries exercise symbolic arithmetic, while matrices of plain numbers often come back with Float
 * entries. A failure shows up differently by layer: as an error result, an empty optional from LU,
 * an empty matrix from inverse, or the call undefined() from the expression functions. The later
 * tests cover the size limits, where the operation has to give up instead of starting the work.
 */
#include <gtest/gtest.h>

#include "core/evaluation/exact.hpp"
#include "core/evaluation/method_call.hpp"
#include "core/evaluation/substitution.hpp"
#include "matrices/decomposition/lu.hpp"
#include "core/matrix_arithmetic.hpp"
#include "matrices/operations/diagonal_product.hpp"
#include "matrices/operations/matrix_expressions.hpp"
#include "matrices/solvers/substitution.hpp"
#include "simplify/builders.hpp"
#include "simplify/products.hpp"
#include "shared/symbols.hpp"
#include "shared/domain_reason.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using Rows = std::vector<std::vector<Expression>>;

Matrix dense(Rows rows) { return Matrix::dense(std::move(rows)); }
// What the expression-level functions return when they cannot compute a result, used as the
// expected value of the failing cases.
Expression undefined_call() { return call("undefined", {}); }
using test_support::reason;

// a·b − c·d as the simplifier writes it.
Expression difference_of_products(Expression a, Expression b, Expression c, Expression d) {
  // The difference is built as a·b + (-1)·(c·d) and simplified, so that its terms come out in the
  // simplifier's order and the debug texts can match. For the matrix with rows (a, b) and (c, d)
  // the arguments are a, d, b, c.
  return Expression::add({Expression::mul({a, b}), Expression::mul({num(-1), Expression::mul({c, d})})}).simplify();
}

// Puts a float in place of the named symbol and evaluates the rest. The symbol must be the only
// one in e, since value() needs an evaluation that succeeded.
double value_at(const Expression& e, const char* name, double at) {
  return evaluate_to_f64(substitute(e, VariableMap{{name, flt(at)}})).value();
}

// Compares entry by entry with a tolerance, for results whose last digits depend on rounding. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void expect_floats_near(const Matrix& m, const std::vector<std::vector<double>>& expected) {
  ASSERT_EQ(m.dimensions().first, expected.size());
  // The column count is read from the first expected row, so the expected table must have at least
  // one row.
  ASSERT_EQ(m.dimensions().second, expected[0].size());
  for (std::uint64_t i = 0; i < expected.size(); ++i)
    for (std::uint64_t j = 0; j < expected[i].size(); ++j) {
      const Expression e = m.get_element(i, j);
      // The entry has to be a Float before float_value() is read; an exact number fails here and
      // its debug text is printed.
      ASSERT_TRUE(e.is_float()) << e.fmt_debug();
      EXPECT_NEAR(e.float_value(), expected[i][j], 1e-12);
    }
}

using test_support::a, test_support::b, test_support::c, test_support::d, test_support::e, test_support::f, test_support::x;

TEST(MatrixOperations, TransposeByForm) {
  struct Case {
    Matrix actual, expected;
  };
  // Triangular forms store their elements row by row. The upper rows (a b c), (d e), (f) become
  // the lower rows (a), (b d), (c e f), hence a, b, d, c, e, f. With two elements where size 2
  // needs three, the list is carried over in its order. In a permutation, row i has its 1 in
  // column data[i], so {1, 2, 0} transposes to a 1 in columns 2, 0 and 1.
  const std::vector<Case> cases = {
      {Matrix(ZeroMatrixData{2, 3}).transpose(), Matrix(ZeroMatrixData{3, 2})},
      {Matrix(UpperTriangularMatrixData{3, {a, b, c, d, e, f}}).transpose(),
       Matrix(LowerTriangularMatrixData{3, {a, b, d, c, e, f}})},
      {Matrix(LowerTriangularMatrixData{3, {a, b, c, d, e, f}}).transpose(),
       Matrix(UpperTriangularMatrixData{3, {a, b, d, c, e, f}})},
      {Matrix(UpperTriangularMatrixData{2, {a, b}}).transpose(), Matrix(LowerTriangularMatrixData{2, {a, b}})},
      {Matrix(SymmetricMatrixData{2, {a, b, c}}).transpose(), Matrix(SymmetricMatrixData{2, {a, b, c}})},
      {dense({{a, b, c}, {d, e, f}}).transpose(), dense({{a, d}, {b, e}, {c, f}})},
      {Matrix(PermutationMatrixData{{1, 2, 0}}).transpose(),
       dense({{num(0), num(0), num(1)}, {num(1), num(0), num(0)}, {num(0), num(1), num(0)}})},
      {Matrix(PermutationMatrixData{{0, 1}}).transpose(), Matrix(IdentityMatrixData{2})},
  };
  // Inside the loop c is the case and hides the symbol c used in the table.
  for (const Case& c : cases) EXPECT_EQ(c.actual.fmt_debug(), c.expected.fmt_debug());
  // Forms too large for a dense copy are kept as they are.
  const Matrix huge(UpperTriangularMatrixData{std::uint64_t{1} << 40, {a}});
  // The side is 2^40 with a single stored element, so the result is the same upper triangular
  // matrix, not a lower one.
  EXPECT_EQ(huge.transpose(), huge);
}

TEST(MatrixOperations, TraceByForm) {
  struct Case {
    Expression actual, expected;
  };
  // The trace does not ask for a square matrix: the 2x3 case adds 1 + 5 = 6. The symmetric form
  // stores one triangle, so its diagonal is a and c, with b between them. The permutation {0, 2,
  // 1} leaves one row in place, which gives 1. The triangle of side 2^40 has one stored element,
  // and the diagonal elements it lacks add nothing.
  const std::vector<Case> cases = {
      {Matrix(IdentityMatrixData{5}).trace(), num(5)},
      {Matrix(ScalarMatrixData{3, x}).trace(), Expression::mul({num(3), x})},
      {dense({{num(1), num(2), num(3)}, {num(4), num(5), num(6)}}).trace(), num(6)},
      {Matrix(DiagonalMatrixData{{}}).trace(), num(0)},
      {Matrix(DiagonalMatrixData{{a, b}}).trace(), Expression::add({a, b})},
      {Matrix(SymmetricMatrixData{2, {a, b, c}}).trace(), Expression::add({a, c})},
      {Matrix(PermutationMatrixData{{0, 2, 1}}).trace(), num(1)},
      {Matrix(LowerTriangularMatrixData{std::uint64_t{1} << 40, {a}}).trace(), a},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual.fmt_debug(), c.expected.fmt_debug());
}

TEST(MatrixOperations, DeterminantByForm) {
  struct Case {
    const char* what;
    Matrix m;
    Expression expected;
  };
  // A permutation gives the sign of its exchanges: {1, 2, 0} takes two, hence 1. With a repeated
  // or out-of-range entry it is no permutation, and the result is 0. A dense matrix without rows
  // gives the empty product 1, but the 0x0 zero form gives 0. The triangular case has its diagonal
  // at positions 0, 3 and 5 of the list: 2·3·4 = 24, as a Float.
  const std::vector<Case> cases = {
      {"identity", Matrix(IdentityMatrixData{4}), num(1)},
      {"odd permutation", Matrix(PermutationMatrixData{{1, 0}}), num(-1)},
      {"even permutation", Matrix(PermutationMatrixData{{1, 2, 0}}), num(1)},
      {"repeated entry", Matrix(PermutationMatrixData{{0, 0}}), num(0)},
      {"out-of-range entry", Matrix(PermutationMatrixData{{0, 7}}), num(0)},
      {"scalar", Matrix(ScalarMatrixData{3, x}), Expression::pow(x, num(3))},
      {"diagonal", Matrix(DiagonalMatrixData{{a, b}}), Expression::mul({a, b})},
      {"no rows", dense({}), num(1)},
      {"zero 0x0", Matrix(ZeroMatrixData{0, 0}), num(0)},
      {"symbolic 1x1", dense({{x}}), x},
      {"symbolic 2x2", dense({{a, b}, {c, d}}), difference_of_products(a, d, b, c)},
      {"numeric 2x2", dense({{num(1), num(2)}, {num(3), num(4)}}), flt(-2.0)},
      {"numeric upper triangular", Matrix(UpperTriangularMatrixData{3, {num(2), num(9), num(9), num(3), num(9), num(4)}}),
       flt(24.0)},
  };
  for (const Case& c : cases) {
    MathResult<Expression> det = c.m.determinant();
    // The result is dereferenced on the next line, so a case that failed must stop the test here.
    ASSERT_TRUE(det.ok()) << c.what;
    EXPECT_EQ(det->fmt_debug(), c.expected.fmt_debug()) << c.what;
  }
  for (const Matrix& not_square : {dense({{a, b, c}, {d, e, f}}), Matrix(ZeroMatrixData{2, 3})}) {
    MathResult<Expression> det = not_square.determinant();
    ASSERT_FALSE(det.ok());
    // get_if is dereferenced at once, so this also relies on the error being a DomainError.
    EXPECT_EQ(det.error().get_if<math_errors::DomainError>()->operation, "determinant");
  }
  EXPECT_EQ(reason(dense({{a, b, c}, {d, e, f}}).determinant().error()), "Determinant requires square matrix, got 2x3");
}

TEST(MatrixOperations, DeterminantByElimination) {
  // Expanding along the first row gives (5x - 48) - 2(4x - 42) + 3(32 - 35) = 27 - 3x.
  const Matrix m = dense({{num(1), num(2), num(3)}, {num(4), num(5), num(6)}, {num(7), num(8), x}});
  const Expression det = m.determinant().value();
  // The symbolic determinant is the polynomial, without the denominators
  // that elimination brings in.
  EXPECT_EQ(det.fmt_debug(), Expression::add({num(27), Expression::mul({num(-3), x})}).simplify().fmt_debug());
  // Checks the polynomial by its values too, which do not depend on how its terms are written.
  EXPECT_DOUBLE_EQ(value_at(det, "x", 0.0), 27.0);
  EXPECT_DOUBLE_EQ(value_at(det, "x", 1.0), 24.0);
  // A zero column stops the elimination.
  EXPECT_EQ(dense({{num(0), a, b}, {num(0), c, d}, {num(0), e, x}}).determinant_lu().fmt_debug(), num(0).fmt_debug());
}

TEST(MatrixOperations, NumericProductsGoThroughTheFloatPath) {
  MathResult<Matrix> product = CoreMatrixOps::multiply(dense({{num(1), num(2)}, {num(3), num(4)}}),
                                                       dense({{num(1), num(2)}, {num(3), num(4)}}));
  ASSERT_TRUE(product.ok());
  // The factors hold integers, but the product has Float entries, for example 1·1 + 2·3 = 7 in the
  // first place.
  EXPECT_EQ(product->fmt_debug(), dense({{flt(7), flt(10)}, {flt(15), flt(22)}}).fmt_debug());
}

TEST(MatrixOperations, LUDecomposition) {
  const Matrix i2(IdentityMatrixData{2});
  // There are two layers: the outer result carries errors, the inner optional says whether a
  // decomposition exists. A matrix that is not square gives a successful result with an empty
  // optional.
  EXPECT_FALSE(lu_decomposition(dense({{a, b, c}, {d, e, f}}))->has_value());
  const auto zero = lu_decomposition(Matrix(ZeroMatrixData{3, 3}))->value();
  EXPECT_EQ(zero.l, Matrix(IdentityMatrixData{3}));
  EXPECT_EQ(zero.u, Matrix(ZeroMatrixData{3, 3}));
  EXPECT_EQ(*zero.p, Matrix(IdentityMatrixData{3}));

  // The first pivot is 0, so the rows are exchanged. After that nothing is left to eliminate: L is
  // the identity, U holds the exchanged rows and P records the exchange.
  const auto swapped = lu_decomposition(dense({{num(0), num(1)}, {num(2), num(3)}}))->value();
  EXPECT_EQ(swapped.l, i2);
  EXPECT_EQ(swapped.u.fmt_debug(), dense({{num(2), num(3)}, {num(0), num(1)}}).fmt_debug());
  EXPECT_EQ(swapped.p->fmt_debug(), dense({{num(0), num(1)}, {num(1), num(0)}}).fmt_debug());

  // The pivot 1 is kept although 3 below it is larger, because rows are exchanged for a zero pivot
  // and not for size. The factor is 3/1 = 3, and the last element of U is 4 - 3·2 = -2.
  const auto kept = lu_decomposition(dense({{num(1), num(2)}, {num(3), num(4)}}))->value();
  EXPECT_EQ(kept.l.fmt_debug(), dense({{num(1), num(0)}, {num(3), num(1)}}).fmt_debug());
  EXPECT_EQ(kept.u.fmt_debug(), dense({{num(1), num(2)}, {num(0), num(-2)}}).fmt_debug());
  EXPECT_EQ(*kept.p, i2);

  // The first column offers no pivot at all. The elimination still finishes, so a singular matrix
  // has a decomposition, with a 0 on the diagonal of U.
  const auto zero_column = lu_decomposition(dense({{num(0), num(0)}, {num(0), num(1)}}))->value();
  EXPECT_EQ(zero_column.u, Matrix(DiagonalMatrixData{{num(0), num(1)}}));
}

TEST(MatrixOperations, Substitution) {
  const Matrix l = dense({{num(6), num(0)}, {x, num(1)}});
  const auto y = forward_substitution(l, {num(3), x}).value();
  // The first unknown is 3/6, which must stay the exact fraction 1/2.
  EXPECT_EQ(y[0].fmt_debug(), rat(1, 2).fmt_debug());
  const auto z = backward_substitution(dense({{num(3), num(0)}, {num(0), num(1)}}), {num(6), x}).value();
  EXPECT_EQ(z[0].fmt_debug(), num(2).fmt_debug());
  EXPECT_EQ(z[1].fmt_debug(), x.fmt_debug());
  // INT64_MIN divided by -1 is 2^63, one more than a 64-bit signed integer can hold, so the
  // quotient has to become a big integer.
  const auto min = backward_substitution(dense({{num(-1)}}), {num(INT64_MIN)}).value();
  EXPECT_EQ(min[0].fmt_debug(), big("9223372036854775808").fmt_debug());

  EXPECT_EQ(reason(forward_substitution(dense({{a, b, c}, {d, e, f}}), {a, b}).error()),
            "Forward substitution requires square matrix, got 2x3");
  EXPECT_EQ(reason(backward_substitution(l, {a, b, c}).error()), "Dimension mismatch: matrix is 2x2 but b has 3 elements");
  // The 0 on the diagonal would be the divisor of the first unknown, and the symbolic right-hand
  // side does not hide it.
  EXPECT_EQ(forward_substitution(dense({{num(0), num(0)}, {num(1), num(1)}}), {a, b}).error().kind(),
            MathErrorKind::DivisionByZero);
}

TEST(MatrixOperations, InverseByForm) {
  // The empty matrix is how inverse() reports that there is no inverse, for a singular matrix and
  // for one that is not square.
  const Matrix empty = dense({});
  struct Case {
    const char* what;
    Matrix actual, expected;
  };
  // The diagonal and scalar forms are inverted in their own form with exact numbers, so 4 becomes
  // 1/4. The numeric permutation comes back dense with Float entries. In the exchange case the
  // rows (0, 1) and (1, x) have a zero pivot, and the inverse has the rows (-x, 1) and (1, 0).
  const std::vector<Case> cases = {
      {"identity", Matrix(IdentityMatrixData{3}).inverse(), Matrix(IdentityMatrixData{3})},
      {"diagonal", Matrix(DiagonalMatrixData{{num(2), x}}).inverse(),
       Matrix(DiagonalMatrixData{{rat(1, 2), Expression::pow(x, num(-1))}})},
      {"zero on the diagonal: singular", Matrix(DiagonalMatrixData{{num(0), num(1)}}).inverse(), dense({})},
      {"scalar zero: singular", Matrix(ScalarMatrixData{2, num(0)}).inverse(), dense({})},
      {"scalar", Matrix(ScalarMatrixData{2, num(4)}).inverse(), Matrix(ScalarMatrixData{2, rat(1, 4)})},
      {"symbolic by LU", dense({{x, num(1)}, {num(0), num(1)}}).inverse(),
       dense({{Expression::pow(x, num(-1)), Expression::mul({num(-1), Expression::pow(x, num(-1))})}, {num(0), num(1)}})},
      {"LU with an exchange", dense({{num(0), num(1)}, {num(1), x}}).inverse(),
       dense({{Expression::mul({num(-1), x}), num(1)}, {num(1), num(0)}})},
      {"numeric permutation", Matrix(PermutationMatrixData{{1, 0}}).inverse(),
       dense({{flt(0), flt(1)}, {flt(1), flt(0)}})},
      {"singular", dense({{num(1), num(2)}, {num(2), num(4)}}).inverse(), empty},
      {"zero form", Matrix(ZeroMatrixData{2, 2}).inverse(), empty},
      {"not square", dense({{a, b, c}, {d, e, f}}).inverse(), empty},
      {"singular symbolic", dense({{x, x}, {x, x}}).inverse(), empty},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual.fmt_debug(), c.expected.fmt_debug()) << c.what;
  // The determinant is 4·6 - 7·2 = 10, so the inverse is the rows (6, -7) and (-2, 4) divided by
  // 10. Tenths are not exact in binary, hence the tolerance.
  expect_floats_near(dense({{num(4), num(7)}, {num(2), num(6)}}).inverse(), {{0.6, -0.7}, {-0.2, 0.4}});
}

TEST(MatrixOperations, MatrixPower) {
  // The x makes this matrix symbolic, so the growth bound tested at the end applies to it.
  const Expression m2 = Expression::matrix(dense({{num(1), num(1)}, {num(0), x}}));
  const Expression m23 = Expression::matrix(dense({{a, b, c}, {d, e, f}}));
  const Expression singular = Expression::matrix(dense({{num(1), num(2)}, {num(2), num(4)}}));
  struct Case {
    const char* what;
    Expression actual, expected;
  };
  // Exponent 0 still needs a square matrix, and a Float exponent is refused even when it is whole.
  // A negative power needs the inverse, so a singular matrix fails. INT64_MIN has no positive
  // counterpart in 64 bits, so its absolute value must not be formed by negating it. The cube is
  // compared with m2·(m2·m2), since the debug text can depend on the grouping.
  const std::vector<Case> cases = {
      {"zero exponent", matrix_power(m2, num(0)), Expression::matrix(Matrix(IdentityMatrixData{2}))},
      {"one", matrix_power(m2, num(1)), m2},
      {"square", matrix_power(m2, num(2)), matrix_multiply(m2, m2)},
      {"cube", matrix_power(m2, num(3)), matrix_multiply(m2, matrix_multiply(m2, m2))},
      {"inverse", matrix_power(m2, num(-1)), Expression::matrix(m2.matrix_data().inverse())},
      {"singular inverse squared", matrix_power(singular, num(-2)), undefined_call()},
      {"not square, exponent 0", matrix_power(m23, num(0)), undefined_call()},
      {"not square, exponent 2", matrix_power(m23, num(2)), undefined_call()},
      {"float exponent", matrix_power(m2, flt(2.0)), undefined_call()},
      {"not a matrix", matrix_power(x, num(2)), undefined_call()},
      {"most negative exponent", matrix_power(m2, num(INT64_MIN)), undefined_call()},
      {"beyond the bound", matrix_power(m2, num(kMaxMatrixPowerExponent + 1)), undefined_call()},
      {"product of non-matrices", matrix_multiply(x, m2), undefined_call()},
      {"incompatible product", matrix_multiply(m23, m23), undefined_call()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual.fmt_debug(), c.expected.fmt_debug()) << c.what;
  // Bounds: any matrix to 64, a symbolic one while rows^|n| stays within the growth bound.
  const Expression numeric = Expression::matrix(dense({{num(1), num(1)}, {num(0), num(1)}}));
  // The n-th power of this matrix has n in the upper right corner, so the largest exponent, 64,
  // shows up there as a Float.
  EXPECT_EQ(matrix_power(numeric, num(kMaxMatrixPowerExponent)).fmt_debug(),
            Expression::matrix(dense({{flt(1), flt(64)}, {flt(0), flt(1)}})).fmt_debug());
  EXPECT_EQ(matrix_power(numeric, num(-kMaxMatrixPowerExponent)).kind(), ExprKind::Matrix);
  // With 2 rows the measure is 2^|n|: 2^16 = 65536 is still accepted and 2^17 is not, with either
  // sign of the exponent.
  EXPECT_EQ(matrix_power(m2, num(16)).kind(), ExprKind::Matrix);
  EXPECT_EQ(matrix_power(m2, num(17)).fmt_debug(), undefined_call().fmt_debug());
  EXPECT_EQ(matrix_power(m2, num(-17)).fmt_debug(), undefined_call().fmt_debug());
}

TEST(MatrixOperations, MethodCalls) {
  const Expression m = Expression::matrix(dense({{a, b}, {c, d}}));
  const Expression numeric = Expression::matrix(dense({{num(1), num(2)}, {num(3), num(4)}}));
  const Expression wide = Expression::matrix(dense({{a, b, c}, {d, e, f}}));
  // The calls carry an argument x, which has no effect on the results of the matrix methods below.
  auto method = [](Expression object, const char* name) { return Expression::method_call(object, name, {x}); };
  struct Case {
    const char* what;
    Expression call, expected;
  };
  // An unknown method name, or an object that is no matrix, leaves the call as it was, while a
  // known method that fails on a matrix gives undefined(). A chain is resolved from the inside, so
  // a transpose of x that stays a call also leaves the det around it untouched.
  const std::vector<Case> cases = {
      {"det", method(m, "det"), difference_of_products(a, d, b, c)},
      {"determinant", method(numeric, "determinant"), flt(-2.0)},
      {"failed determinant", method(wide, "det"), undefined_call()},
      {"trace", method(m, "trace"), Expression::add({a, d})},
      {"transpose", method(wide, "transpose"), Expression::matrix(dense({{a, d}, {b, e}, {c, f}}))},
      {"inverse", method(Expression::matrix(Matrix(ScalarMatrixData{2, num(4)})), "inverse"),
       Expression::matrix(Matrix(ScalarMatrixData{2, rat(1, 4)}))},
      {"nested", method(method(wide, "transpose"), "transpose"), Expression::matrix(dense({{a, b, c}, {d, e, f}}))},
      {"other name", method(m, "rank"), method(m, "rank")},
      {"object not a matrix", method(x, "det"), method(x, "det")},
      {"nested object not a matrix", method(method(x, "transpose"), "det"), method(method(x, "transpose"), "det")},
      {"not a method call", x, x},
  };
  // Both ways in must agree: evaluating the method call directly and simplifying the whole
  // expression.
  for (const Case& c : cases) {
    EXPECT_EQ(evaluate_method_call(c.call).fmt_debug(), c.expected.fmt_debug()) << c.what;
    EXPECT_EQ(c.call.simplify().fmt_debug(), c.expected.fmt_debug()) << c.what << " (simplified)";
  }
  // The object is simplified before the call is evaluated.
  const Expression sum_object = Expression::method_call(
      Expression::raw_add({Expression::matrix(Matrix(IdentityMatrixData{2})), Expression::matrix(Matrix(IdentityMatrixData{2}))}),
      "trace", {});
  // The object is an unevaluated sum of two 2x2 identities. Only once it has been added up to a
  // matrix with 2 on the diagonal can the trace be taken, 2 + 2 = 4.
  EXPECT_EQ(sum_object.simplify().fmt_debug(), num(4).fmt_debug());
  // Deep chains of calls are evaluated without recursion.
  Expression deep = Expression::matrix(dense({{a, b}, {c, d}}));
  // The number of transposes is even, so they cancel and the original matrix is expected.
  for (int k = 0; k < 100000; ++k) deep = Expression::method_call(deep, "transpose", {});
  EXPECT_EQ(evaluate_method_call(deep).fmt_debug(), Expression::matrix(dense({{a, b}, {c, d}})).fmt_debug());
}

TEST(MatrixOperations, SymbolicEliminationIsBounded) {
  // One row more than symbolic elimination accepts. The refusal looks different in each function
  // called below: an error, undefined(), an empty optional and an empty matrix.
  const std::uint64_t n = kMaxSymbolicEliminationSize + 1;
  Rows rows(n, std::vector<Expression>(n, num(1)));
  for (std::uint64_t i = 0; i < n; ++i) rows[i][i] = x;
  const Matrix big_symbolic = dense(rows);
  EXPECT_FALSE(big_symbolic.determinant().ok());
  EXPECT_EQ(big_symbolic.determinant_lu().fmt_debug(), undefined_call().fmt_debug());
  EXPECT_FALSE(lu_decomposition(big_symbolic)->has_value());
  EXPECT_EQ(big_symbolic.inverse().fmt_debug(), dense({}).fmt_debug());
  // The inverse has a size bound of its own. This matrix has x on the diagonal and zeros
  // elsewhere, so 1/x on the diagonal would invert it, and the empty result comes from its size.
  const std::uint64_t k = kMaxSymbolicInverseSize + 1;
  Rows beyond_inverse(k, std::vector<Expression>(k, num(0)));
  for (std::uint64_t i = 0; i < k; ++i) beyond_inverse[i][i] = x;
  EXPECT_EQ(dense(beyond_inverse).inverse().fmt_debug(), dense({}).fmt_debug());
  const Matrix huge_permutation(PermutationMatrixData{std::vector<std::uint64_t>(std::uint64_t{1} << 13, 0)});
  EXPECT_EQ(huge_permutation.inverse().fmt_debug(), dense({}).fmt_debug());
  // Written out densely this would take 2^80 entries, so the size must be checked before any
  // memory is requested.
  const Matrix huge_triangle(UpperTriangularMatrixData{std::uint64_t{1} << 40, {x}});
  EXPECT_EQ(huge_triangle.inverse().fmt_debug(), dense({}).fmt_debug());
}

// Diagonal and triangular determinants are products of the diagonal: a
// long exact diagonal multiplies in a balanced tree, triangular forms of
// numbers give a Float, 0 only for a zero on the diagonal.
TEST(MatrixOperations, DiagonalAndTriangularDeterminantsAreProducts) {
  std::vector<Expression> counting;
  mpz_class factorial = 1;
  // The factorial is multiplied up alongside the list as an independent exact reference for the
  // determinant.
  for (int k = 1; k <= 20000; ++k) {
    counting.push_back(num(k));
    factorial *= k;
  }
  EXPECT_EQ(Matrix(DiagonalMatrixData{counting}).determinant().value(), Expression::big_integer(factorial));
  // Replaces the 8 by a zero, which alone makes the whole product 0.
  counting[7] = num(0);
  EXPECT_EQ(Matrix(DiagonalMatrixData{counting}).determinant().value(), num(0));
  // Floats, fractions, a symbol and integers together must give what the simplifier makes of the
  // same product.
  const std::vector<Expression> mixed = {flt(2.5), rat(4, 3), x, num(3)};
  EXPECT_EQ(Matrix(DiagonalMatrixData{mixed}).determinant().value(), simplify_multiplication(mixed).simplify());
  // The x lies above the diagonal, at position 1 of the list, and does not keep the result from
  // being a Float: 2·3·5 = 30.
  EXPECT_EQ(Matrix(UpperTriangularMatrixData{3, {num(2), x, num(7), num(3), num(1), num(5)}}).determinant().value(),
            flt(30));
  // The diagonal is 1e-11 and 5. A tiny element must not be taken for zero, so the product is
  // expected as it is.
  EXPECT_EQ(Matrix(LowerTriangularMatrixData{2, {flt(1e-11), num(4), num(5)}}).determinant().value(), flt(1e-11 * 5));
  // Beyond the range of doubles an exact determinant stays exact, never ∞:
  // a triangle of 30 diagonal elements 10^21, and the same as a dense
  // matrix with one more element below the diagonal.
  const mpz_class ten21 = mpz_class("1000000000000000000000"), ten630 = [&] {
    mpz_class p = 1;
    for (int k = 0; k < 30; ++k) p *= ten21;
    return p;
  }();
  std::vector<Expression> upper;
  std::vector<std::vector<Expression>> full(30, std::vector<Expression>(30, num(0)));
  for (std::size_t i = 0; i < 30; ++i)
    for (std::size_t j = i; j < 30; ++j) {
      // Appending row by row from the diagonal on gives the order the upper triangular form
      // stores, and full receives the same elements.
      upper.push_back(i == j ? Expression::big_integer(ten21) : num(0));
      full[i][j] = upper.back();
    }
  // All elements above the diagonal are 0, so this corner element leaves the determinant at 10^630
  // but makes the matrix differ from the triangle.
  full[29][0] = num(1);
  EXPECT_EQ(Matrix(UpperTriangularMatrixData{30, upper}).determinant().value(), Expression::big_integer(ten630));
  EXPECT_EQ(dense(full).determinant().value(), Expression::big_integer(ten630));
  EXPECT_EQ(Matrix(UpperTriangularMatrixData{2, {a, b, a}}).determinant().value(), pow(a, 2).simplify());
  // Past the bounds: a clear error, at once.
  const MathResult<Expression> wide = Matrix(DiagonalMatrixData{std::vector<Expression>(
      2000, Expression::big_integer(mpz_class(1) << 1000))}).determinant();
  // 2000 elements of 2^1000 multiply to 2^2000000, about twice the number of bits allowed.
  ASSERT_FALSE(wide.ok());
  EXPECT_EQ(reason(wide.error()), "the exact diagonal needs more than 1000000 bits");
  const MathResult<Expression> symbolic =
      Matrix(DiagonalMatrixData{std::vector<Expression>(kMaxDiagonalSymbolicFactors + 1, x)}).determinant();
  // Symbols are limited by their count, and this diagonal has one more than the limit.
  ASSERT_FALSE(symbolic.ok());
  EXPECT_EQ(reason(symbolic.error()), "more than 100000 diagonal elements that are not numbers");
}

}  // namespace
