/*
 * Checks the coefficients of det(λI − A), listed from the constant term up, against hand-worked
 * tables and against two independent tests: the polynomial must vanish at its own matrix, and
 * integer input must agree with Berkowitz's algorithm run over exact rationals. Integer,
 * floating-point, symbolic and specially stored matrices are covered. The last test leaves
 * matrices aside and exercises the polynomial record itself: its arithmetic, degree, text and size
 * limit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/zero_one.hpp"
#include "matrices/eigenvalues/berkowitz.hpp"
#include "matrices/elimination/fields.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/eigenvalues/characteristic.hpp"
#include "simplify/expand/expand.hpp"
#include "spectral_support.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using test_support::a, test_support::x;

// These records use x, which is why the expected texts below print x, while
// characteristic_polynomial names its variable lambda.
CharacteristicPolynomial poly(std::vector<Expression> c) { return {std::move(c), Symbol::scalar("x")}; }

std::vector<Expression> coefficients(const Matrix& m) { return characteristic_polynomial(m).coefficients; }

TEST(CharacteristicPolynomial, DeterminantOfLambdaMinusA) {
  struct Case {
    const char* what;
    Matrix m;
    std::vector<Expression> expected;
  };
  // The entry at index k belongs to λ^k. For [[1,2],[3,4]] the polynomial is λ² − 5λ − 2, minus
  // the trace and then the determinant, hence {-2, -5, 1}. A 2 × 3 matrix with entries gives the
  // single coefficient 0, whereas a zero matrix of that shape gives λ², its degree taken from the
  // rows.
  const std::vector<Case> cases = {
      {"[[1,2],[3,4]]", integer_matrix({{1, 2}, {3, 4}}), {num(-2), num(-5), num(1)}},
      {"diag(2, 3)", Matrix(DiagonalMatrixData{{num(2), num(3)}}), {num(6), num(-5), num(1)}},
      {"a 3-cycle", Matrix(PermutationMatrixData{{1, 2, 0}}), {num(-1), num(0), num(0), num(1)}},
      {"nilpotent", integer_matrix({{0, 1, 0}, {0, 0, 1}, {0, 0, 0}}), {num(0), num(0), num(0), num(1)}},
      {"not square, no eigenvalues listed", integer_matrix({{1, 2, 3}, {4, 5, 6}}), {num(0)}},
      {"zero 2 × 3: λ − 0 for each of its rows", Matrix(ZeroMatrixData{2, 3}), {num(0), num(0), num(1)}},
      {"zero 3 × 2", Matrix(ZeroMatrixData{3, 2}), {num(0), num(0), num(0), num(1)}},
      {"symbolic 2 × 2", dense({{a, num(1)}, {num(1), a}}),
       {Expression::add({Expression::pow(a, num(2)), num(-1)}).simplify(), Expression::mul(num(-2), a).simplify(), num(1)}},
  };
  for (const Case& k : cases) {
    const std::vector<Expression> got = coefficients(k.m);
    ASSERT_EQ(got.size(), k.expected.size()) << k.what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], k.expected[i]) << k.what << " coefficient " << i;
  }
  EXPECT_EQ(characteristic_polynomial(integer_matrix({{1, 2}, {3, 4}})).variable, Symbol::scalar("lambda"));
}

// Σ cₖ·Aᵏ in exact rationals.
ExactGrid polynomial_at(const std::vector<Expression>& c, const ExactGrid& m) {
  const std::size_t n = m.size();
  ExactGrid acc(n, std::vector<mpq_class>(n, 0));
  // Horner's scheme from the highest coefficient down, with each constant added on the diagonal as
  // c·I. The test k-- > 0 visits index 0 and then stops without wrapping the unsigned counter. For
  // [[1,2],[3,4]] the steps are I, then A − 5I, then (A − 5I)·A − 2I = 2I − 2I = 0.
  for (std::size_t k = c.size(); k-- > 0;) {
    acc = product(acc, m);
    for (std::size_t i = 0; i < n; ++i) acc[i][i] += c[k].number().to_mpq();
  }
  return acc;
}

// By the Cayley–Hamilton theorem p(A) is the zero matrix, so the coefficients are tested without a
// second way of computing them. The zero polynomial would pass as well, so the length and the
// leading 1 are checked first.
TEST(CharacteristicPolynomial, VanishesAtTheMatrixOnRandomMatrices) {
  std::mt19937_64 rng(17);
  for (int trial = 0; trial < 20; ++trial) {
    const std::size_t n = 1 + trial % 6;
    const Matrix m = random_integer_matrix(rng, n, n, 9);
    const std::vector<Expression> c = coefficients(m);
    ASSERT_EQ(c.size(), n + 1);
    EXPECT_EQ(c.back(), num(1));
    const ExactGrid at = polynomial_at(c, exact_grid_of(m));
    EXPECT_EQ(at, ExactGrid(n, std::vector<mpq_class>(n, 0))) << m.fmt_debug();
  }
  for (int trial = 0; trial < 6; ++trial) {
    const std::size_t n = 2 + trial % 4;
    const Matrix m = random_float_matrix(rng, n, n);
    const std::vector<Expression> c = coefficients(m);
    const Grid g = grid_of(m);
    Grid acc(n, std::vector<std::complex<double>>(n, 0.0));
    // The same scheme in floating point, where rounding keeps p(A) from being exactly zero and a
    // tolerance takes the place of equality.
    for (std::size_t k = c.size(); k-- > 0;) {
      acc = product(acc, g);
      for (std::size_t i = 0; i < n; ++i) acc[i][i] += c[k].float_value();
    }
    expect_near(acc, Grid(n, std::vector<std::complex<double>>(n, 0.0)), 1e-9, "p(A)");
  }
}

// Integer matrices take machine words, and GMP integers after an overflow;
// both must give what Berkowitz's algorithm gives in exact rationals.
TEST(CharacteristicPolynomial, IntegerMatricesMatchRationalBerkowitz) {
  std::mt19937_64 rng(29);
  const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  // Size and bound move together, as both follow from the trial number: n = 1 and 5 draw from ±9,
  // n = 4 and 8 from the full ±max. From 2^40 on, the product of two entries can reach 2^80, far
  // beyond a machine word.
  const std::int64_t bounds[] = {9, 1'000'000, std::int64_t{1} << 40, std::numeric_limits<std::int64_t>::max()};
  for (int trial = 0; trial < 48; ++trial) {
    const std::size_t n = 1 + trial % 8;
    const std::int64_t bound = bounds[trial % 4];
    std::uniform_int_distribution<std::int64_t> pick(-bound, bound);
    std::vector<std::vector<std::int64_t>> v(n, std::vector<std::int64_t>(n));
    for (auto& r : v)
      for (auto& e : r) e = pick(rng);
    // The lowest value lies outside the drawn range, which stops at -max, so it is placed by hand
    // in the 8 × 8 trials. Its negation does not fit in 64 bits.
    if (trial % 8 == 7) v[0][n - 1] = lowest;
    const Matrix m = integer_matrix(v);
    std::vector<Expression> expected;
    for (const mpq_class& c : berkowitz(exact_rows(m), ExactField{})) expected.push_back(rational_expression(c));
    EXPECT_EQ(coefficients(m), expected) << m.fmt_debug();
  }
}

TEST(CharacteristicPolynomial, SymbolicEntriesStayPolynomials) {
  const Matrix m = dense({{a, num(1), num(0)}, {num(0), a, num(1)}, {x, num(0), a}});
  const std::vector<Expression> c = coefficients(m);
  ASSERT_EQ(c.size(), 4u);
  // det(λI − A) = (λ − a)³ − x
  const Expression constant = Expression::add({Expression::mul(num(-1), Expression::pow(a, num(3))), Expression::mul(num(-1), x)});
  // The constant term may come back in another arrangement, so its difference from −a³ − x is
  // expanded and tested for zero. The two coefficients after it are compared as text, which also
  // fixes their form.
  EXPECT_TRUE(is_zero(expand(Expression::sub(c[0], constant)))) << text(c[0]);
  EXPECT_EQ(text(c[1]), text(Expression::mul(num(3), Expression::pow(a, num(2))).simplify()));
  EXPECT_EQ(text(c[2]), text(Expression::mul(num(-3), a).simplify()));
}

TEST(CharacteristicPolynomial, RecordArithmeticAndText) {
  EXPECT_EQ(poly({num(1), num(2)}).add(poly({num(3)})).coefficients, (std::vector<Expression>{num(4), num(2)}));
  EXPECT_TRUE(poly({num(1), num(2)}).multiply({}).value().coefficients.empty());
  EXPECT_EQ(poly({num(1), num(1)}).multiply(std::vector<Expression>{num(-1), num(1)}).value().coefficients,
            (std::vector<Expression>{num(-1), num(0), num(1)}));
  // 1 + 2·2 + 3·4 = 17.
  EXPECT_EQ(poly({num(1), num(2), num(3)}).evaluate(num(2)).value(), num(17));
  EXPECT_EQ(poly({}).evaluate(num(2)).value(), num(0));
  EXPECT_EQ(poly({a}).evaluate(num(2)).value(), a);
  // The degree is read from the length of the list, so trailing zeros count, and an empty list
  // gives 0.
  EXPECT_EQ(poly({num(1), num(0), num(0)}).degree(), 2);
  EXPECT_EQ(poly({}).degree(), 0);
  struct Case {
    std::vector<Expression> c;
    std::string text;
  };
  // Zero terms are dropped and a coefficient of 1 is left off before a power, but a constant term
  // of 1 is still printed. If nothing is left, the text is "0".
  const std::vector<Case> texts = {
      {{num(0), num(1)}, "x"},
      {{num(1), num(1)}, "Integer(1) + x"},
      {{num(0), num(2), num(3)}, "Integer(2)·x + Integer(3)·x^2"},
      {{num(0), num(0)}, "0"},
      {{}, "0"},
      {{a, num(0), num(1)}, "a + x^2"},
  };
  for (const Case& k : texts) EXPECT_EQ(poly(k.c).format(), k.text);
  EXPECT_EQ(poly({num(0), num(0)}).to_expression().value(), num(0));
  EXPECT_EQ(poly({a, num(0), num(1)}).to_expression().value(), Expression::add({a, Expression::pow(x, num(2))}).simplify());
  // The product of two long lists is refused rather than run for minutes.
  const std::vector<Expression> long_list(std::size_t{1} << 11, num(1));
  // Each list has 2048 entries, so the full product would take about four million coefficient
  // multiplications.
  EXPECT_FALSE(poly(long_list).multiply(long_list).ok());
}

}  // namespace
