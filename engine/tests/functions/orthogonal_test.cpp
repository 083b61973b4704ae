/*
 * Checks the orthogonal polynomial families by comparing independent routes to the same
 * polynomial. Exact coefficient vectors are held against hand-written rationals and against a
 * recurrence run step by step in GMP rationals, while symbolic expansions are evaluated at a point
 * and compared with the float recurrence. Further tests cover variables other than x, degrees
 * beyond the bound, and the coefficients each family type reports. Coefficient vectors run from
 * the constant term upwards throughout, and the helpers that build or evaluate expressions rely on
 * that order or on the expression kinds a polynomial can contain.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "functions/evaluators.hpp"
#include "shared/expression_printer.hpp"
#include "functions/polynomials/orthogonal_families.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/substitution/pattern_subs.hpp"

namespace quorvane {
namespace {

namespace ev = evaluators;
using orthogonal::OrthogonalFamily;
using E = Expression;

// The value of a polynomial expression in one symbol at a float point.
double value_at(const E& e, double x) {
  // The tree is folded recursively, and every symbol takes the value x whatever its name, so the
  // expression must have only one variable. Any other kind records a failure and returns NaN,
  // which then spreads through the sums and products and fails the caller's comparison too.
  switch (e.kind()) {
    case ExprKind::Number: return e.number().to_float();
    case ExprKind::Symbol: return x;
    case ExprKind::Add: {
      double sum = 0;
      for (const E& t : e.operands()) sum += value_at(t, x);
      return sum;
    }
    case ExprKind::Mul: {
      double product = 1;
      for (const E& f : e.operands()) product *= value_at(f, x);
      return product;
    }
    case ExprKind::Pow: return std::pow(value_at(e.base(), x), value_at(e.exponent(), x));
    default: ADD_FAILURE() << e.fmt_debug(); return NAN;
  }
}

// GMP does not reduce a rational read from a string, yet its equality expects reduced operands.
// Entries must therefore be written in lowest terms, as "3/2" and not "6/4".
std::vector<mpq_class> q(std::initializer_list<const char*> values) {
  std::vector<mpq_class> out;
  for (const char* v : values) out.emplace_back(v);
  return out;
}

// Entry k is the coefficient of x^k, with zeros kept for absent powers: {-1/2, 0, 3/2} is (3x² -
// 1)/2. The Hermite rows fix the convention with leading coefficient 2^n, so H_2 is 4x² - 2.
TEST(OrthogonalPolynomials, ExactCoefficients) {
  const struct {
    OrthogonalFamily family;
    std::uint64_t n;
    std::vector<mpq_class> expected;
  } cases[] = {
      {OrthogonalFamily::Legendre, 0, q({"1"})},
      {OrthogonalFamily::Legendre, 2, q({"-1/2", "0", "3/2"})},
      {OrthogonalFamily::Legendre, 3, q({"0", "-3/2", "0", "5/2"})},
      {OrthogonalFamily::Hermite, 2, q({"-2", "0", "4"})},
      {OrthogonalFamily::Hermite, 3, q({"0", "-12", "0", "8"})},
      {OrthogonalFamily::Laguerre, 1, q({"1", "-1"})},
      {OrthogonalFamily::Laguerre, 2, q({"1", "-2", "1/2"})},
      {OrthogonalFamily::Laguerre, 3, q({"1", "-3", "3/2", "-1/6"})},
      {OrthogonalFamily::ChebyshevFirst, 3, q({"0", "-3", "0", "4"})},
      {OrthogonalFamily::ChebyshevSecond, 2, q({"-1", "0", "4"})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(orthogonal::orthogonal_coefficients(c.family, c.n), c.expected)
        << orthogonal::family_name(c.family) << " " << c.n;
  }
}

TEST(OrthogonalPolynomials, ExpansionsInX) {
  const E x = E::symbol("x");
  EXPECT_EQ(ev::expand_hermite_symbolic(0), E::integer(1));
  EXPECT_EQ(ev::expand_chebyshev_first_symbolic(1), x);
  EXPECT_EQ(ev::expand_hermite_symbolic(1), E::mul({E::integer(2), x}));
  EXPECT_EQ(ev::expand_hermite_symbolic(2),
            E::add({E::integer(-2), E::mul({E::integer(4), E::pow(x, E::integer(2))})}).simplify());
  // Every expansion agrees with the float recurrence, high degrees included.
  using Expander = E (*)(std::uint64_t);
  const struct {
    Expander expand;
    OrthogonalFamily family;
    double point;
  } cases[] = {
      {ev::expand_legendre_symbolic, OrthogonalFamily::Legendre, 0.37},
      {ev::expand_hermite_symbolic, OrthogonalFamily::Hermite, 1.3},
      {ev::expand_laguerre_symbolic, OrthogonalFamily::Laguerre, 2.5},
      {ev::expand_chebyshev_first_symbolic, OrthogonalFamily::ChebyshevFirst, -0.6},
      {ev::expand_chebyshev_second_symbolic, OrthogonalFamily::ChebyshevSecond, 0.8},
  };
  for (const auto& c : cases) {
    for (std::uint64_t n : {2, 5, 12}) {
      const double expected = orthogonal::evaluate_orthogonal(c.family, n, c.point);
      // The added 1 makes the bound absolute for small values and relative for large ones. It is
      // looser than a pure recurrence check because summing explicit powers cancels digits at
      // degree 12.
      EXPECT_NEAR(value_at(c.expand(n), c.point), expected, 1e-9 * (1 + std::fabs(expected)))
          << orthogonal::family_name(c.family) << " " << n;
    }
  }
}

// The recurrence P(k+1) = (a x + b) P(k) + c P(k-1) of each family, in
// rationals.
struct RationalStep {
  // P(0) is 1 in every family, so only P(1) is stored. The three values from step are a, b and c,
  // with c added, so any minus sign belongs in the table. The step takes k from 1 upwards, since
  // it needs both P(k) and P(k-1).
  OrthogonalFamily family;
  std::vector<mpq_class> p1;
  std::array<mpq_class, 3> (*step)(long k);
};
mpq_class ratio(long p, long q) {
  // GMP arithmetic and equality expect a reduced fraction with a positive denominator, which the
  // two-argument constructor does not ensure. The denominator passed in must not be zero.
  mpq_class r(p, q);
  r.canonicalize();
  return r;
}
// The two Chebyshev families share one step and differ only in P(1), x against 2x. For Laguerre at
// k = 1 the step is (-1/2, 3/2, -1/2), and (-x/2 + 3/2)(1 - x) - 1/2 gives 1 - 2x + x²/2, the
// degree 2 row of the exact table.
const RationalStep kRecurrences[] = {
    {OrthogonalFamily::Legendre, {0, 1}, [](long k) { return std::array{ratio(2 * k + 1, k + 1), ratio(0, 1), ratio(-k, k + 1)}; }},
    {OrthogonalFamily::Hermite, {0, 2}, [](long k) { return std::array{ratio(2, 1), ratio(0, 1), ratio(-2 * k, 1)}; }},
    {OrthogonalFamily::Laguerre, {1, -1},
     [](long k) { return std::array{ratio(-1, k + 1), ratio(2 * k + 1, k + 1), ratio(-k, k + 1)}; }},
    {OrthogonalFamily::ChebyshevFirst, {0, 1}, [](long) { return std::array{ratio(2, 1), ratio(0, 1), ratio(-1, 1)}; }},
    {OrthogonalFamily::ChebyshevSecond, {0, 2}, [](long) { return std::array{ratio(2, 1), ratio(0, 1), ratio(-1, 1)}; }},
};

// A whole value has to become an integer expression, not a rational over 1, for the structural
// comparison with orthogonal_polynomial. The denominator test relies on q being reduced.
E number(const mpq_class& q) { return q.get_den() == 1 ? E::big_integer(q.get_num()) : E::big_rational(q); }

E polynomial_in_x(const std::vector<mpq_class>& coefficients) {
  const E x = E::symbol("x");
  E sum = E::integer(0);
  // Zero coefficients and the power x^0 go through the constructors like any other term. The
  // comparison with orthogonal_polynomial thus also depends on those being folded away.
  for (std::size_t k = 0; k < coefficients.size(); ++k)
    sum = E::add(sum, E::mul(number(coefficients[k]), E::pow(x, E::integer(static_cast<std::int64_t>(k)))));
  return sum;
}

// The integer-vector coefficients are those of the rational recurrence
// taken step by step, and the expression built from them at once is the
// canonical sum that the smart constructors make of the same terms.
TEST(OrthogonalPolynomials, CoefficientVectorsAgreeWithStepwiseRecurrence) {
  for (const RationalStep& family : kRecurrences) {
    std::vector<mpq_class> previous{1}, current = family.p1;
    EXPECT_EQ(orthogonal::orthogonal_coefficients(family.family, 0), previous);
    EXPECT_EQ(orthogonal::orthogonal_polynomial(family.family, 0, Symbol("x")), E::integer(1));
    // At the top of each pass current holds P(n) and previous holds P(n-1). The checks come first,
    // and the rest of the body then prepares P(n+1). A mismatch stops the test, since the name and
    // degree already locate it.
    for (long n = 1; n <= 60; ++n) {
      const char* name = orthogonal::family_name(family.family);
      ASSERT_EQ(orthogonal::orthogonal_coefficients(family.family, n), current) << name << " " << n;
      ASSERT_EQ(orthogonal::orthogonal_polynomial(family.family, n, Symbol("x")), polynomial_in_x(current))
          << name << " " << n;
      const auto [a, b, c] = family.step(n);
      // The new vector starts as zeros, so the three contributions can be added in any order. For
      // Hermite at n = 1, a = 2 and c = -2: {0, 2} shifted and doubled gives {0, 0, 4}, and adding
      // -2 times {1} gives {-2, 0, 4}.
      std::vector<mpq_class> next(current.size() + 1);
      for (std::size_t i = 0; i < current.size(); ++i) {
        next[i + 1] += a * current[i];
        next[i] += b * current[i];
      }
      for (std::size_t i = 0; i < previous.size(); ++i) next[i] += c * previous[i];
      // previous has to take current before current is overwritten by next; in the other order
      // P(n) would be lost.
      previous = std::move(current);
      current = std::move(next);
    }
  }
}

// In another scalar the polynomial is the expansion in x with the symbol
// put in its place; a symbol of another type named x is substituted too.
TEST(OrthogonalPolynomials, OtherVariables) {
  const E x = E::symbol("x");
  // The last two symbols share the name x with the scalar but have another type, so treating a
  // matching name as the same variable would leave the scalar in the result.
  for (const Symbol& v : {Symbol("y"), Symbol("t_1"), Symbol::matrix("M"), Symbol::matrix("x"), Symbol::operator_("x")}) {
    for (std::uint64_t n : {0, 1, 2, 7, 30}) {
      EXPECT_EQ(orthogonal::Laguerre::polynomial(n, v), subs(ev::expand_laguerre_symbolic(n), x, E(v)))
          << v.fmt_debug() << " " << n;
      EXPECT_EQ(orthogonal::ChebyshevT::polynomial(n, v), subs(ev::expand_chebyshev_first_symbolic(n), x, E(v)))
          << v.fmt_debug() << " " << n;
    }
  }
  // Equal names are not enough for equality: the polynomial in the matrix x differs from the one
  // in the scalar x.
  EXPECT_NE(orthogonal::Legendre::polynomial(2, Symbol::matrix("x")), ev::expand_legendre_symbolic(2));
}

// One degree past the bound, the expansion returns the unevaluated call with its degree kept as
// the first argument. The largest 64-bit degree must be turned down as well, as a call in the
// symbolic form and as NaN in the numeric one, without running a recurrence of that length.
TEST(OrthogonalPolynomials, DegreeBound) {
  const E refused = ev::expand_legendre_symbolic(ev::kMaxOrthogonalDegree + 1);
  ASSERT_TRUE(refused.is_function("legendre_p"));
  EXPECT_EQ(refused.function_args()[0], E::integer(ev::kMaxOrthogonalDegree + 1));
  EXPECT_TRUE(ev::expand_hermite_symbolic(UINT64_MAX).is_function("hermite"));
  EXPECT_TRUE(std::isnan(orthogonal::Legendre::evaluate(UINT64_MAX, 0.5)));
}

TEST(OrthogonalPolynomials, FamilyTypes) {
  // P_3(x) is (5x³ - 3x)/2, so at 0.5 it is (0.625 - 1.5)/2 = -0.4375, which is -7/16.
  EXPECT_DOUBLE_EQ(orthogonal::Legendre::evaluate(3, 0.5), -7.0 / 16);
  EXPECT_DOUBLE_EQ(orthogonal::ChebyshevT::evaluate(2, 0.5), -0.5);
  EXPECT_DOUBLE_EQ(orthogonal::Laguerre::evaluate(1, 2.0), -1.0);
  EXPECT_DOUBLE_EQ(orthogonal::Hermite::evaluate(0, 7.0), 1.0);
  // T_n(cos t) = cos(n t) at a degree where the recurrence runs long.
  EXPECT_NEAR(orthogonal::ChebyshevT::evaluate(1000, std::cos(0.3)), std::cos(300.0), 1e-10);

  const Symbol y("y");
  const E Y(y);
  EXPECT_EQ(orthogonal::Hermite::polynomial(2, y),
            E::add({E::integer(-2), E::mul({E::integer(4), E::pow(Y, E::integer(2))})}).simplify());
  EXPECT_EQ(orthogonal::Hermite::polynomial(2, Symbol("x")), ev::expand_hermite_symbolic(2));

  using C = orthogonal::RecurrenceCoefficients;
  // Here the third value is subtracted: P(n+1) = (a x + b) P(n) - c P(n-1). Legendre at 1
  // therefore reports +0.5 where the rational table above holds -1/2. Chebyshev at 0 has a = 1,
  // because T_1 is x and the usual factor 2 would give 2x.
  EXPECT_EQ(orthogonal::ChebyshevT::recurrence_coefficients(0), (C{1, 0, 0}));
  EXPECT_EQ(orthogonal::ChebyshevT::recurrence_coefficients(3), (C{2, 0, 1}));
  EXPECT_EQ(orthogonal::Hermite::recurrence_coefficients(3), (C{2, 0, 6}));
  EXPECT_EQ(orthogonal::Legendre::recurrence_coefficients(1), (C{1.5, 0, 0.5}));
  EXPECT_EQ(orthogonal::Laguerre::recurrence_coefficients(1), (C{-0.5, 1.5, 0.5}));
}

}  // namespace
}  // namespace quorvane
