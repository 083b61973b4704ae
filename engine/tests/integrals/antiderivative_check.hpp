#pragma once
// The defining property of an antiderivative, checked numerically: d/dx F
// and f agree at the given points, relative 1e-9 to the larger of |f| and
// the sum of the magnitudes of the terms of d/dx F (near a pole, partial
// fractions cancel in floating point).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "../calculus/support.hpp"
#include "calculus/derivatives/derivative.hpp"

namespace calculus_test {

// e with every power of two numbers (an exact root such as 2^(1/2), which
// the numeric evaluation keeps) turned into its float value, and sec, csc
// and cot written through cos and sin for the numeric evaluation.
inline Expression fold_number_powers(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Pow:
      if (e.base().is_number() && e.exponent().is_number())
        return Expression::floating(std::pow(e.base().number().to_float(), e.exponent().number().to_float()));
      return Expression::pow(fold_number_powers(e.base()), fold_number_powers(e.exponent()));
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::vector<Expression> parts;
      for (const Expression& o : e.operands()) parts.push_back(fold_number_powers(o));
      return e.is_add() ? Expression::add(std::move(parts)) : Expression::mul(std::move(parts));
    }
    case ExprKind::Function: {
      std::vector<Expression> args;
      for (const Expression& a : e.function_args()) args.push_back(fold_number_powers(a));
      const auto over = [&](const char* name) {
        return Expression::pow(Expression::function(name, args), Expression::integer(-1));
      };
      if (args.size() == 1 && e.function_name() == "sec") return over("cos");
      if (args.size() == 1 && e.function_name() == "csc") return over("sin");
      if (args.size() == 1 && e.function_name() == "cot")
        return Expression::mul({Expression::function("cos", args), over("sin")});
      return Expression::function(e.function_name(), std::move(args));
    }
    default: return e;
  }
}

inline ::testing::AssertionResult differentiates_back(const Expression& f, const Expression& F,
                                                      const std::vector<double>& points = {0.37, 0.61, 0.83, 1.29}) {
  const Expression d = fold_number_powers(derivative(F, x_var));
  const Expression numeric_f = fold_number_powers(f);
  for (double at : points) {
    auto want = value_at(numeric_f, at);
    auto got = value_at(d, at);
    if (!want || !got)
      return ::testing::AssertionFailure() << "no value of " << (want ? "d/dx " : "the integrand ") << "at " << at
                                           << " for " << (want ? d : f).fmt_debug();
    double scale = std::max(1.0, std::abs(*want));
    if (d.is_add()) {
      double terms = 0;
      for (const Expression& t : d.operands()) terms += std::abs(value_at(t, at).value_or(0));
      scale = std::max(scale, terms);
    }
    if (std::abs(*want - *got) > 1e-9 * scale)
      return ::testing::AssertionFailure() << "∫" << f.fmt_debug() << " = " << F.fmt_debug() << ": " << *got
                                           << " != " << *want << " at " << at;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace calculus_test
