#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "functions/evaluators.hpp"
#include "functions/expression_printer.hpp"
#include "functions/polynomials/orthogonal_families.hpp"

namespace quorvane {
namespace {

namespace ev = evaluators;
using polynomials::OrthogonalFamily;
using E = Expression;

// The value of a polynomial expression in one symbol at a float point.
double value_at(const E& e, double x) {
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

std::vector<mpq_class> q(std::initializer_list<const char*> values) {
  std::vector<mpq_class> out;
  for (const char* v : values) out.emplace_back(v);
  return out;
}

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
    EXPECT_EQ(polynomials::orthogonal_coefficients(c.family, c.n), c.expected)
        << polynomials::family_name(c.family) << " " << c.n;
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
      const double expected = polynomials::evaluate_orthogonal(c.family, n, c.point);
      EXPECT_NEAR(value_at(c.expand(n), c.point), expected, 1e-9 * (1 + std::fabs(expected)))
          << polynomials::family_name(c.family) << " " << n;
    }
  }
}

TEST(OrthogonalPolynomials, DegreeBound) {
  const E refused = ev::expand_legendre_symbolic(ev::kMaxOrthogonalDegree + 1);
  ASSERT_TRUE(refused.is_function("legendre_p"));
  EXPECT_EQ(refused.function_args()[0], E::integer(ev::kMaxOrthogonalDegree + 1));
  EXPECT_TRUE(ev::expand_hermite_symbolic(UINT64_MAX).is_function("hermite"));
  EXPECT_TRUE(std::isnan(polynomials::Legendre::evaluate(UINT64_MAX, 0.5)));
}

TEST(OrthogonalPolynomials, FamilyTypes) {
  EXPECT_DOUBLE_EQ(polynomials::Legendre::evaluate(3, 0.5), -7.0 / 16);
  EXPECT_DOUBLE_EQ(polynomials::ChebyshevT::evaluate(2, 0.5), -0.5);
  EXPECT_DOUBLE_EQ(polynomials::Laguerre::evaluate(1, 2.0), -1.0);
  EXPECT_DOUBLE_EQ(polynomials::Hermite::evaluate(0, 7.0), 1.0);
  // T_n(cos t) = cos(n t) at a degree where the recurrence runs long.
  EXPECT_NEAR(polynomials::ChebyshevT::evaluate(1000, std::cos(0.3)), std::cos(300.0), 1e-10);

  const Symbol y("y");
  const E Y(y);
  EXPECT_EQ(polynomials::Hermite::polynomial(2, y),
            E::add({E::integer(-2), E::mul({E::integer(4), E::pow(Y, E::integer(2))})}).simplify());
  EXPECT_EQ(polynomials::Hermite::polynomial(2, Symbol("x")), ev::expand_hermite_symbolic(2));

  using C = polynomials::RecurrenceCoefficients;
  EXPECT_EQ(polynomials::ChebyshevT::recurrence_coefficients(0), (C{1, 0, 0}));
  EXPECT_EQ(polynomials::ChebyshevT::recurrence_coefficients(3), (C{2, 0, 1}));
  EXPECT_EQ(polynomials::Hermite::recurrence_coefficients(3), (C{2, 0, 6}));
  EXPECT_EQ(polynomials::Legendre::recurrence_coefficients(1), (C{1.5, 0, 0.5}));
  EXPECT_EQ(polynomials::Laguerre::recurrence_coefficients(1), (C{-0.5, 1.5, 0.5}));
}

}  // namespace
}  // namespace quorvane
