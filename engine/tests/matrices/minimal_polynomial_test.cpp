// The minimal polynomial on random block-diagonal matrices of Jordan
// blocks with repeated eigenvalues, hidden by a change of basis: p(A) = 0,
// and no proper divisor annihilates A.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "matrices/eigenvalues/minimal_polynomial.hpp"
#include "polynomials/big_poly.hpp"
#include "simplify/expand/expand.hpp"
#include "spectral_support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using Coefficients = std::vector<mpq_class>;

// p(A) by Horner's rule.
ExactGrid evaluate(const Coefficients& p, const ExactGrid& a) {
  // Coefficients run from the constant term up. For p = {6, -5, 1} acc goes 0, then I, then A −
  // 5I, then A² − 5A + 6I. An empty p gives the zero matrix.
  const std::size_t n = a.size();
  ExactGrid acc(n, std::vector<mpq_class>(n));
  for (std::size_t k = p.size(); k-- > 0;) {
    acc = product(acc, a);
    // Adding p[k] along the diagonal adds p[k]·I. It has to follow the product, or the coefficient
    // would pick up one factor of A too many.
    for (std::size_t i = 0; i < n; ++i) acc[i][i] += p[k];
  }
  return acc;
}

// The entries are exact rationals, so the test against zero needs no tolerance.
bool is_zero(const ExactGrid& g) {
  for (const auto& row : g)
    for (const mpq_class& x : row)
      if (sgn(x) != 0) return false;
  return true;
}

// A coefficient that is not a number is recorded as a failure and replaced by 0, so the list keeps
// its length and the caller can still compare it.
Coefficients coefficients_of(const CharacteristicPolynomial& p) {
  Coefficients out;
  for (const Expression& c : p.coefficients) {
    EXPECT_TRUE(c.is_number()) << c.fmt_debug();
    out.push_back(c.is_number() ? c.number().to_mpq() : mpq_class(0));
  }
  return out;
}

// A = S·J·S⁻¹ for a block-diagonal J of Jordan blocks and a unimodular S,
// so A has integer entries.
struct Hidden {
  ExactGrid a;
  Coefficients minimal;  // Π (λ − μ)^(largest block of μ)
};

Hidden random_jordan_form(std::mt19937_64& rng, std::size_t n) {
  std::uniform_int_distribution<int> eigenvalue(-2, 2), block(1, 3);
  ExactGrid j(n, std::vector<mpq_class>(n));
  std::map<int, std::size_t> largest;
  for (std::size_t start = 0; start < n;) {
    // The last block is cut to the rows left: with n = 4, draws of 3 and 3 give blocks of 3 and 1.
    const std::size_t size = std::min<std::size_t>(block(rng), n - start);
    const int mu = eigenvalue(rng);
    for (std::size_t k = 0; k < size; ++k) {
      j[start + k][start + k] = mu;
      // The 1 above the diagonal stays inside the block. One across the border would join
      // neighbouring blocks and falsify the expected polynomial.
      if (k + 1 < size) j[start + k][start + k + 1] = 1;
    }
    // Only the largest block of an eigenvalue counts: blocks of 2 and 3 for the same μ give (λ −
    // μ)³, not the fifth power. A μ seen for the first time starts from 0.
    largest[mu] = std::max(largest[mu], size);
    start += size;
  }
  const auto [s, inverse] = random_unimodular(rng, n);
  Coefficients minimal{1};
  // Eigenvalues 2 and 3 with largest blocks of 1 take minimal from {1} through {-2, 1} to {6, -5,
  // 1}.
  for (const auto& [mu, size] : largest)
    for (std::size_t k = 0; k < size; ++k) minimal = big_poly_multiply(minimal, {mpq_class(-mu), mpq_class(1)});
  return {product(product(s, j), inverse), minimal};
}

TEST(MinimalPolynomial, AnnihilatesAndNoProperDivisorDoesOnHiddenJordanForms) {
  std::mt19937_64 rng(61);
  for (int trial = 0; trial < 30; ++trial) {
    const std::size_t n = 1 + trial % 12;
    const Hidden h = random_jordan_form(rng, n);
    // Float trials are 4, 9, 14, 19, 24 and 29, which have sizes 5, 10, 3, 8, 1 and 6.
    const bool floats = trial % 5 == 4;
    const CharacteristicPolynomial p = minimal_polynomial(matrix_of(h.a, floats));
    EXPECT_EQ(p.variable, Symbol::scalar("lambda"));
    const Coefficients c = coefficients_of(p);
    // The comparison is exact in float trials too, so float coefficients must hold the expected
    // integers without rounding error.
    ASSERT_EQ(c, h.minimal) << "size " << n;
    if (floats) {
      // The comparison in rationals cannot tell 1.0 from 1, so the float kind is checked
      // separately, on the leading coefficient.
      EXPECT_TRUE(p.coefficients.back().is_float());
    }
    EXPECT_TRUE(is_zero(evaluate(c, h.a)));
    // Dropping one factor λ − μ for any root μ leaves a polynomial that
    // does not annihilate A.
    for (int mu = -2; mu <= 2; ++mu) {
      // The range covers every eigenvalue random_jordan_form can draw. Trying single factors is
      // enough: a proper divisor of c divides one of these quotients, so if it annihilated A, that
      // quotient would too.
      const std::optional<Coefficients> divided = big_poly_exact_quotient(c, {mpq_class(-mu), mpq_class(1)});
      if (divided) {
        EXPECT_FALSE(is_zero(evaluate(*divided, h.a))) << "root " << mu << ", size " << n;
      }
    }
  }
}

TEST(MinimalPolynomial, SpecialFormsSymbolsAndRefusals) {
  const Expression a = sym("a"), b = sym("b"), x = sym("x");
  struct Case {
    const char* what;
    Matrix m;
    std::vector<Expression> coefficients;
  };
  // A refusal shows as a single undefined coefficient, not as an empty list.
  const auto undefined = std::vector<Expression>{Expression::undefined_call()};
  // Expected lists start at the constant term: diag(2, 2, 3) has (λ − 2)(λ − 3) = 6 − 5λ + λ²,
  // with the repeated 2 counted once.
  const std::vector<Case> cases = {
      {"diag(2, 2, 3)", diagonal({num(2), num(2), num(3)}), {num(6), num(-5), num(1)}},
      {"diag(2, 2.0): one value", diagonal({num(2), flt(2)}), {num(-2), num(1)}},
      {"identity", identity(5), {num(-1), num(1)}},
      {"scalar x", Matrix(ScalarMatrixData{3, x}), {Expression::neg(x).simplify(), num(1)}},
      {"diag(a, a, b)", diagonal({a, a, b}), characteristic_polynomial(diagonal({a, b})).coefficients},
      {"Jordan block of x: not found", dense({{x, num(1)}, {num(0), x}}), undefined},
      {"upper triangular, distinct symbols", Matrix(UpperTriangularMatrixData{2, {a, x, b}}),
       characteristic_polynomial(diagonal({a, b})).coefficients},
      {"not square, no eigenvalues listed", integer_matrix({{1, 2, 3}}), {num(0)}},
      {"zero 2 × 3: two zero eigenvalues", Matrix(ZeroMatrixData{2, 3}), {num(0), num(0), num(1)}},
      {"infinite element", dense({{flt(INFINITY), num(1)}, {num(1), num(1)}}), undefined},
      {"minus infinity", dense({{flt(-INFINITY), num(1)}, {num(1), num(1)}}), undefined},
      {"NaN element", dense({{flt(NAN), num(1)}, {num(1), num(1)}}), undefined},
      {"infinite diagonal", diagonal({flt(INFINITY), num(0)}), undefined},
      {"infinity beside a symbol", dense({{flt(INFINITY), x}, {num(1), num(1)}}), undefined},
      {"symmetric, roots x ± 1: the characteristic polynomial", Matrix(SymmetricMatrixData{2, {x, num(1), x}}),
       characteristic_polynomial(Matrix(SymmetricMatrixData{2, {x, num(1), x}})).coefficients},
      {"no rows", dense({}), {num(1)}},
      {"41 rows", Matrix(SymmetricMatrixData{41, {num(1)}}), undefined},
  };
  for (const Case& k : cases) {
    const CharacteristicPolynomial p = minimal_polynomial(k.m);
    // The sizes must agree before the loop below indexes both lists.
    ASSERT_EQ(p.coefficients.size(), k.coefficients.size()) << k.what << ": " << p.format();
    for (std::size_t i = 0; i < p.coefficients.size(); ++i)
      EXPECT_EQ(p.coefficients[i].fmt_debug(), k.coefficients[i].fmt_debug()) << k.what << " at " << i;
  }
  // Distinct eigenvalues: the characteristic polynomial itself.
  const Matrix distinct = integer_matrix({{1, 2}, {3, 4}});
  // Here λ² − 5λ − 2 has discriminant 33, hence two different roots.
  EXPECT_EQ(minimal_polynomial(distinct).format(), characteristic_polynomial(distinct).format());
}

using SymbolicGrid = std::vector<std::vector<Expression>>;

// p(A) by Horner's rule, every entry multiplied out.
SymbolicGrid evaluate(const std::vector<Expression>& p, const SymbolicGrid& a) {
  const std::size_t n = a.size();
  SymbolicGrid acc(n, std::vector<Expression>(n, num(0)));
  for (std::size_t k = p.size(); k-- > 0;) {
    // Each new entry reads a whole row of acc, so the results go to a separate grid until the step
    // is complete.
    SymbolicGrid next(n, std::vector<Expression>(n, num(0)));
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        std::vector<Expression> terms{i == j ? p[k] : num(0)};
        for (std::size_t t = 0; t < n; ++t) terms.push_back(Expression::mul(acc[i][t], a[t][j]));
        // Expanding at every step lets opposite terms meet and cancel, which the caller relies on
        // when it compares entries with num(0).
        next[i][j] = expand(Expression::add(std::move(terms)));
      }
    acc = std::move(next);
  }
  return acc;
}

// Random matrices of polynomials in x and y, some with a repeated
// eigenvalue hidden by a change of basis (S·diag(x, x, y)·S⁻¹): a decided
// minimal polynomial annihilates A and has degree n (the characteristic
// polynomial, free of repeated factors), and the hidden repeated ones are
// never decided.
TEST(MinimalPolynomial, SymbolicMatricesGetTheCharacteristicPolynomialOnlyWhenItIsSquarefree) {
  std::mt19937_64 rng(71);
  std::uniform_int_distribution<int> coefficient(-3, 3);
  const Expression x = sym("x"), y = sym("y");
  const Expression atoms[] = {num(1), x, y, Expression::mul(x, y), Expression::pow(x, num(2))};
  int decided = 0;
  for (int trial = 0; trial < 24; ++trial) {
    const std::size_t n = 2 + trial % 2;
    // Every repeated trial is odd, so n is 3 and x really occurs twice; with n = 2 the diagonal
    // would be x, y.
    const bool repeated = trial % 4 == 3;
    SymbolicGrid a(n, std::vector<Expression>(n));
    if (repeated) {
      const auto [s, inverse] = random_unimodular(rng, n);
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
          std::vector<Expression> terms;
          for (std::size_t t = 0; t < n; ++t)
            terms.push_back(Expression::mul({num(s[i][t].get_num().get_si()), t + 1 < n ? x : y,
                                             num(inverse[t][j].get_num().get_si())}));
          a[i][j] = expand(Expression::add(std::move(terms)));
        }
    } else {
      for (auto& row : a)
        for (Expression& e : row) e = expand(Expression::add(Expression::mul(num(coefficient(rng)), atoms[rng() % 5]),
                                                             num(coefficient(rng))));
    }
    const CharacteristicPolynomial p = minimal_polynomial(dense(a));
    const bool refused = p.coefficients.size() == 1 && p.coefficients[0] == Expression::undefined_call();
    if (repeated) {
      // The true minimal polynomial (λ − x)(λ − y) has degree 2, below the characteristic
      // polynomial's 3, so returning the latter would be wrong.
      EXPECT_TRUE(refused) << dense(a).fmt_debug() << " gave " << p.format();
      continue;
    }
    if (refused) continue;
    ++decided;
    ASSERT_EQ(p.coefficients.size(), n + 1) << p.format();
    for (const auto& row : evaluate(p.coefficients, a))
      for (const Expression& e : row) EXPECT_EQ(e, num(0)) << dense(a).fmt_debug() << ": " << p.format();
  }
  // Of the 24 trials 18 are not built with a repeated eigenvalue. Refusals among them are skipped
  // above, and this floor keeps the test from passing when nearly everything is refused.
  EXPECT_GE(decided, 15);
}

}  // namespace
