/*
 * Exercises the dense matrix of doubles from construction through arithmetic, elimination and
 * conversion, against small hand-worked results, plain loops and the exact text of refusals.
 * Matrices are built from row-major lists and results are unwrapped on the spot, while expected
 * failures are flattened to one string so that operation and reason are compared together.
 * Determinant and inverse are tested beside the LU factors because a singular matrix is an error
 * for two of them and a plain zero for the third. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "matrices/numeric/numeric_matrix.hpp"
#include "simplify/builders.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// The list must hold exactly rows × cols elements, row by row, since the result is unwrapped
// without a check; refusals are tested by calling from_flat directly.
NumericMatrix flat(std::uint64_t rows, std::uint64_t cols, std::vector<double> data) {
  return NumericMatrix::from_flat(rows, cols, std::move(data)).value();
}

// Precondition: the error holds a DomainError. The pointer from get_if is dereferenced unchecked,
// so another kind of error would be undefined behaviour rather than a failed expectation.
const math_errors::DomainError& domain(const MathError& e) { return *e.get_if<math_errors::DomainError>(); }

template <class T>
std::string failure(const MathResult<T>& r) {
  // Success becomes the text "ok", so accepted and refused calls fit in one table of strings.
  return r.ok() ? "ok" : domain(r.error()).operation + ": " + domain(r.error()).reason;
}

TEST(NumericMatrix, ConstructionAndAccessErrors) {
  const NumericMatrix m = flat(2, 2, {1, 2, 3, 4});
  const std::uint64_t huge = std::uint64_t{1} << 40;
  struct Case {
    std::string actual, expected;
  };
  // 2^40 × 2^40 does not fit in 64 bits, so the huge cases must be refused from the dimensions
  // alone, before any storage is requested. The limit of 67108864 elements is 2^26.
  const std::vector<Case> cases = {
      {failure(NumericMatrix::from_flat(2, 3, {1, 2, 3, 4, 5, 6})), "ok"},
      {failure(NumericMatrix::from_flat(2, 3, {1, 2, 3, 4, 5})),
       "NumericMatrix::from_flat: Data length 5 does not match dimensions 2x3"},
      {failure(NumericMatrix::from_flat(0, 3, {})), "NumericMatrix::from_flat: Matrix dimensions must be positive"},
      {failure(NumericMatrix::from_flat(huge, huge, {1})),
       "NumericMatrix::from_flat: Data length 1 does not match dimensions 1099511627776x1099511627776"},
      {failure(NumericMatrix::identity(0)), "NumericMatrix::identity: Matrix dimension must be positive"},
      {failure(NumericMatrix::identity(huge)),
       "NumericMatrix::identity: Matrix dimensions 1099511627776x1099511627776 exceed the limit of 67108864 elements"},
      {failure(NumericMatrix::zeros(2, 0)), "NumericMatrix::zeros: Matrix dimensions must be positive"},
      {failure(NumericMatrix::zeros(UINT64_MAX, 2)), "NumericMatrix::zeros: Matrix dimensions must be positive"},
      {failure(m.get(2, 0)), "NumericMatrix::get: Index (2, 0) out of bounds for 2x2 matrix"},
      {failure(m.add(flat(1, 2, {1, 2}))),
       "NumericMatrix::add: Cannot add matrices with different dimensions: 2x2 and 1x2"},
      {failure(m.sub(flat(2, 1, {1, 2}))),
       "NumericMatrix::sub: Cannot subtract matrices with different dimensions: 2x2 and 2x1"},
      {failure(m.multiply(flat(1, 2, {1, 2}))),
       "NumericMatrix::multiply: Cannot multiply 2x2 matrix with 1x2 matrix: inner dimensions must match"},
      {failure(flat(1, 2, {1, 2}).lu_decomposition()), "LU decomposition: LU decomposition requires square matrix"},
      {failure(flat(1, 2, {1, 2}).determinant()), "determinant: Determinant requires square matrix"},
      {failure(flat(1, 2, {1, 2}).inverse()), "inverse: Matrix inverse requires square matrix"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  // The flat index row × cols + col wraps around in 64 bits and reads as
  // signed: a row of −1 in a 2 × 2 matrix gives −2.
  const std::pair<MathResult<double>, std::int64_t> values[] = {
      {m.get(2, 0), 4}, {m.get(UINT64_MAX, 0), -2}, {m.get(0, UINT64_MAX), -1}, {m.get(UINT64_MAX, UINT64_MAX), -3}};
  for (const auto& [failed, index] : values) EXPECT_EQ(domain(failed.error()).value, num(index));
  NumericMatrix changed = m;
  // set returns the error itself: a value means the write was refused, an empty optional that it
  // was done.
  EXPECT_EQ(domain(*changed.set(UINT64_MAX, 0, 1.0)).value, num(-2));
  ASSERT_TRUE(changed.set(UINT64_MAX, UINT64_MAX, 9.0).has_value());  // a wrapped index still fails
  EXPECT_EQ(changed, m);
  EXPECT_FALSE(changed.set(1, 0, 9.0).has_value());
  EXPECT_EQ(changed.get(1, 0).value(), 9.0);
}

TEST(NumericMatrix, SingularPivotErrorText) {
  // The third row depends on the first two, so the last pivot is zero up to rounding. Its printed
  // value depends on that rounding, hence only the prefix is compared; the zero matrix below has
  // an exact pivot and allows the full text. The inverse passes on the factorisation's error,
  // operation name included.
  auto inverse = flat(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}).inverse();
  ASSERT_FALSE(inverse.ok());
  EXPECT_EQ(domain(inverse.error()).operation, "LU decomposition");
  EXPECT_EQ(domain(inverse.error()).reason.rfind("Matrix is singular or nearly singular (pivot ", 0), 0u);
  auto zero = flat(2, 2, {0, 0, 0, 0}).lu_decomposition();
  EXPECT_EQ(failure(zero), "LU decomposition: Matrix is singular or nearly singular (pivot 0 < 0.0000000001)");
}

TEST(NumericMatrix, PivotChoiceAndDeterminants) {
  // Column 0 has magnitudes 1, 3, 3. Row 1 comes up first, leaving multipliers −1/3 and −1 and a
  // second column of 7/3 and 1, so the second step needs no exchange.
  const NumericMatrix m = flat(3, 3, {1, 2, 0, -3, 1, 1, 3, 0, 2});
  const auto lu = m.lu_decomposition().value();
  EXPECT_EQ(lu.permutation[0], 1u);  // the earlier of the two rows of magnitude 3
  EXPECT_GE(lu.swap_count, 1u);
  // P·A = L·U
  for (std::uint64_t i = 0; i < 3; ++i)
    for (std::uint64_t j = 0; j < 3; ++j) {
      double lu_ij = 0;
      // U counts as zero below its diagonal whatever is stored there, but L is read above its
      // diagonal too and must hold zeros there.
      for (std::uint64_t k = 0; k < 3; ++k) lu_ij += lu.l.at(i, k) * (k <= j ? lu.u.at(k, j) : 0.0);
      EXPECT_NEAR(lu_ij, m.at(lu.permutation[i], j), 1e-12);
    }
  // One exchange with unit pivots: the −1 comes entirely from the sign of the permutation.
  EXPECT_EQ(flat(2, 2, {0, 1, 1, 0}).determinant().value(), -1.0);
  EXPECT_EQ(flat(3, 3, {0, 1, 0, 1, 0, 0, 0, 0, 1}).determinant().value(), -1.0);
  // A singular matrix is no error here: the determinant is exactly 0, not the rounding left in the
  // last pivot.
  EXPECT_EQ(flat(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}).determinant().value(), 0.0);
  EXPECT_EQ(flat(1, 1, {7}).determinant().value(), 7.0);
}

TEST(NumericMatrix, InverseElementWiseAndSymmetry) {
  // The determinant is 4·6 − 7·2 = 10, so the inverse is (6, −7, −2, 4) / 10.
  const NumericMatrix inv = flat(2, 2, {4, 7, 2, 6}).inverse().value();
  const double expected[] = {0.6, -0.7, -0.2, 0.4};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(inv.data()[k], expected[k], 1e-12);
  // Symmetry has a tolerance: a difference of 1e-11 passes and 0.001 does not.
  EXPECT_TRUE(flat(2, 2, {1, 2 + 1e-11, 2, 1}).is_symmetric());
  EXPECT_FALSE(flat(2, 2, {1, 2.001, 2, 1}).is_symmetric());
  EXPECT_FALSE(flat(1, 2, {1, 1}).is_symmetric());
  const NumericMatrix zeros = NumericMatrix::zeros(1, 2).value();
  const NumericMatrix negated = zeros.negate();
  // Negation turns 0.0 into −0.0, yet the matrices still compare equal, so equality goes by value
  // and not by bits.
  EXPECT_TRUE(std::signbit(negated.data()[0]));
  EXPECT_EQ(negated, zeros);
  EXPECT_EQ(flat(2, 3, {1, 2, 3, 4, 5, 6}).transpose(), flat(3, 2, {1, 4, 2, 5, 3, 6}));
  EXPECT_EQ(flat(1, 2, {1, 2}).scalar_mul(2), flat(1, 2, {2, 4}));
}

TEST(NumericMatrix, BlockedProductMatchesPlainLoop) {
  // Row counts just below, at and just above 128 cover full blocks as well as leftover rows; 129
  // columns leave a remainder too.
  for (std::uint64_t rows : {127u, 128u, 130u}) {
    const std::uint64_t k = 128, p = 129;
    std::vector<double> a(rows * k), b(k * p);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = std::sin(static_cast<double>(i)) * 3.0;
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::cos(static_cast<double>(i) * 0.7);
    const NumericMatrix c = flat(rows, k, a).multiply(flat(k, p, b)).value();
    for (std::uint64_t i = 0; i < rows; ++i)
      for (std::uint64_t j = 0; j < p; ++j) {
        double sum = 0.0;
        // Terms are added in increasing q from 0.0. The comparison is exact, so a product that
        // summed in another order, or joined separate partial sums, could round differently and
        // fail.
        for (std::uint64_t q = 0; q < k; ++q) sum = b[q * p + j] * a[i * k + q] + sum;
        ASSERT_EQ(c.at(i, j), sum) << rows << " " << i << " " << j;
      }
  }
}

TEST(NumericMatrix, WorkBeyondTheBoundIsRefused) {
  const NumericMatrix wide = NumericMatrix::zeros(1, std::uint64_t{1} << 20).value();
  const NumericMatrix tall = NumericMatrix::zeros(std::uint64_t{1} << 20, 1).value();
  // The same two operands differ only in order: tall × wide would have 2^40 elements, wide × tall
  // is a single element from 2^20 multiply-adds.
  EXPECT_TRUE(tall.multiply(wide).ok() == false);
  EXPECT_TRUE(wide.multiply(tall).ok());
  const NumericMatrix big = NumericMatrix::zeros(2048, 2048).value();
  // All elements are zero, yet the reason is size and not singularity: the bound on work, about
  // 2048³ = 2^33, is applied before a pivot is looked at. Its 2^22 elements are within the storage
  // limit.
  EXPECT_EQ(failure(big.inverse()), "LU decomposition: Matrix too large");
}

TEST(NumericMatrix, ConversionsWithTheSymbolicMatrix) {
  EXPECT_FALSE(NumericMatrix::try_from_matrix(Matrix::dense({{num(1), sym("x")}})).has_value());
  EXPECT_FALSE(NumericMatrix::can_convert_matrix(Matrix::dense({})));
  const auto zeros = NumericMatrix::try_from_matrix(Matrix(ZeroMatrixData{2, 3}));
  ASSERT_TRUE(zeros.has_value());
  EXPECT_EQ(*zeros, NumericMatrix::zeros(2, 3).value());
  // Converting back recovers a structured form: zeros become a zero matrix, and the identity
  // becomes a scalar matrix with the float 1.0, not an exact identity.
  EXPECT_EQ(zeros->to_matrix().fmt_debug(), Matrix(ZeroMatrixData{2, 3}).fmt_debug());
  EXPECT_EQ(NumericMatrix::identity(3)->to_matrix().fmt_debug(), Matrix(ScalarMatrixData{3, flt(1.0)}).fmt_debug());
  // Exact rationals and integers beyond 64 bits count as convertible, but a bare number is not a
  // matrix.
  EXPECT_TRUE(NumericMatrix::can_convert(Expression::matrix({{rat(1, 2), big("100000000000000000000")}})));
  EXPECT_FALSE(NumericMatrix::can_convert(num(1)));
  // The structured identity stores only its size; written out it would need 2^80 elements, so the
  // conversion must give nothing instead of allocating.
  EXPECT_FALSE(NumericMatrix::try_from_matrix(Matrix(IdentityMatrixData{std::uint64_t{1} << 40})).has_value());
}

}  // namespace
