/*
 * Walks an expression tree from the leaves up and carries derivatives along with the value. A
 * Point gives each symbol its number and names the one variable that starts with slope 1; sums and
 * products combine through the operators, powers and functions through compose. A second variable
 * takes a second evaluation with another along. Unsupported nodes and missing symbols record a
 * test failure and yield NaN, so the caller's comparisons fail too.
 */
#pragma once
// Exact derivatives of the PDE solvers' answers at a point, without a
// differentiation engine: the expression is evaluated on second-order
// jets (value, first and second derivative along one chosen variable).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/expression.hpp"

namespace pde_test {

using namespace quorvane;

// The zero defaults make Jet{5} a constant: a value with no slope and no curvature.
struct Jet {
  double v = 0, d1 = 0, d2 = 0;
};

inline Jet operator+(Jet a, Jet b) { return {a.v + b.v, a.d1 + b.d1, a.d2 + b.d2}; }
// The product rule taken twice: at x = 3, x·x is {3, 1, 0} times itself, which gives {9, 6, 2}.
inline Jet operator*(Jet a, Jet b) { return {a.v * b.v, a.d1 * b.v + a.v * b.d1, a.d2 * b.v + 2 * a.d1 * b.d1 + a.v * b.d2}; }

// φ(a) from φ, φ′ and φ″ at a.v.
inline Jet compose(Jet a, double f, double f1, double f2) { return {f, f1 * a.d1, f2 * a.d1 * a.d1 + f1 * a.d2}; }

struct Point {
  std::map<std::string, double> values;
  std::string along;  // the variable derivatives are taken in
};

inline Jet evaluate(const Expression& e, const Point& at) {
  switch (e.kind()) {
    case ExprKind::Number: return {e.number().to_float()};
    case ExprKind::Constant:
      EXPECT_TRUE(e.is_constant(MathConstant::Pi)) << e.fmt_debug();
      return {M_PI};
    case ExprKind::Symbol: {
      const std::string name(e.symbol_name());
      auto found = at.values.find(name);
      EXPECT_NE(found, at.values.end()) << name;
      return {found == at.values.end() ? NAN : found->second, name == at.along ? 1.0 : 0.0, 0};
    }
    case ExprKind::Add: {
      Jet sum;
      for (const Expression& t : e.operands()) sum = sum + evaluate(t, at);
      return sum;
    }
    case ExprKind::Mul: {
      // Starts as the constant 1, the neutral factor.
      Jet product{1};
      for (const Expression& f : e.operands()) product = product * evaluate(f, at);
      return product;
    }
    case ExprKind::Pow: {
      Jet base = evaluate(e.base(), at);
      Jet exponent = evaluate(e.exponent(), at);
      // The power rule below holds for a constant exponent p, so a slope in the exponent is
      // reported.
      EXPECT_EQ(exponent.d1, 0) << "exponent depends on " << at.along;
      const double p = exponent.v;
      return compose(base, std::pow(base.v, p), p * std::pow(base.v, p - 1), p * (p - 1) * std::pow(base.v, p - 2));
    }
    case ExprKind::Function: {
      EXPECT_EQ(e.function_args().size(), 1u);
      Jet a = evaluate(e.function_args()[0], at);
      const std::string& f = e.function_name();
      if (f == "sin") return compose(a, std::sin(a.v), std::cos(a.v), -std::sin(a.v));
      if (f == "cos") return compose(a, std::cos(a.v), -std::sin(a.v), -std::cos(a.v));
      if (f == "exp") return compose(a, std::exp(a.v), std::exp(a.v), std::exp(a.v));
      if (f == "sinh") return compose(a, std::sinh(a.v), std::cosh(a.v), std::sinh(a.v));
      if (f == "cosh") return compose(a, std::cosh(a.v), std::sinh(a.v), std::cosh(a.v));
      ADD_FAILURE() << "no jet rule for " << f;
      return {NAN};
    }
    default: ADD_FAILURE() << "no jet rule for " << e.fmt_debug(); return {NAN};
  }
}

}  // namespace pde_test
