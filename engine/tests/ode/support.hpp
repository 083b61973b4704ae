#pragma once
// Builders shared by the ODE tests: expressions from text, the symbols x,
// y and t, and the check that a solution satisfies its equation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"
#include "core/expression_data.hpp"
#include "core/zero_one.hpp"
#include "shared/builders.hpp"
#include "shared/parse.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/powers.hpp"
#include "simplify/sums.hpp"
#include "simplify/products.hpp"

namespace ode_test {

using namespace quorvane;

using test_support::parse;
using test_support::canon;
using test_support::num;
inline const Symbol x_var("x");
inline const Symbol y_var("y");
inline const Symbol t_var("t");

inline Expression add2(const Expression& a, const Expression& b) {
  const Expression terms[] = {a, b};
  return simplify_addition(terms);
}
inline Expression mul2(const Expression& a, const Expression& b) {
  const Expression factors[] = {a, b};
  return simplify_multiplication(factors);
}
inline Expression minus(const Expression& a, const Expression& b) { return add2(a, mul2(num(-1), b)); }

// Unevaluated integrals ∫h dv taken out of an expression: each replaced by
// a fresh symbol, so that the chain rule can give it the derivative h in v.
struct IntegralSymbols {
  struct Entry {
    Symbol symbol;
    Expression integrand;
    Symbol variable;
  };
  std::vector<Entry> entries;

  Expression extract(const Expression& e) {
    if (e.kind() == ExprKind::Calculus) {
      if (const auto* integral = e.calculus_data().get_if<IntegralForm>(); integral && !integral->bounds) {
        for (const Entry& entry : entries)
          if (Expression::integral(entry.integrand, entry.variable) == e) return Expression::symbol(entry.symbol);
        entries.push_back({Symbol("I_" + std::to_string(entries.size())), integral->integrand, integral->variable});
        return Expression::symbol(entries.back().symbol);
      }
      return e;
    }
    if (e.is_add() || e.is_mul()) {
      std::vector<Expression> parts;
      for (const Expression& operand : e.operands()) parts.push_back(extract(operand));
      return e.is_add() ? simplify_addition(parts) : simplify_multiplication(parts);
    }
    if (e.is_pow()) return simplify_power(extract(e.base()), extract(e.exponent()));
    if (e.is_function()) {
      std::vector<Expression> args;
      for (const Expression& arg : e.function_args()) args.push_back(extract(arg));
      return Expression::function(e.function_name(), std::move(args));
    }
    return e;
  }

  // d/dv of e, an unevaluated integral in v giving its integrand (integrals
  // in other variables are constant in v: their integrands never hold v).
  Expression total_derivative(const Expression& e, const Symbol& v) const {
    Expression out = derivative(e, v);
    for (const Entry& entry : entries) {
      if (!(entry.variable == v)) continue;
      out = add2(out, mul2(derivative(e, entry.symbol), entry.integrand));
    }
    return out.simplify();
  }
};

// The float value of e at a point, every number and radical as a double
// (exact radicals such as 11^(1/2) stay exact under eval_numeric).
inline std::optional<double> float_value(const Expression& e, const VariableMap& point) {
  if (e.is_number()) return e.number().to_float();
  if (e.is_symbol()) {
    auto found = point.find(e.symbol_name());
    if (found == point.end() || !found->second.is_number()) return std::nullopt;
    return found->second.number().to_float();
  }
  if (e.is_add() || e.is_mul()) {
    double acc = e.is_add() ? 0.0 : 1.0;
    for (const Expression& operand : e.operands()) {
      auto v = float_value(operand, point);
      if (!v) return std::nullopt;
      acc = e.is_add() ? acc + *v : acc * *v;
    }
    return acc;
  }
  if (e.is_pow()) {
    auto b = float_value(e.base(), point), x = float_value(e.exponent(), point);
    if (!b || !x) return std::nullopt;
    return std::pow(*b, *x);
  }
  if (e.is_function() || e.is_constant()) {
    Expression call = e;
    if (e.is_function()) {
      std::vector<Expression> args;
      for (const Expression& arg : e.function_args()) {
        auto v = float_value(arg, point);
        if (!v) return std::nullopt;
        args.push_back(Expression::floating(*v));
      }
      call = Expression::function(e.function_name(), std::move(args));
    }
    auto r = eval_numeric(call);
    if (!r.ok() || !r.value().is_number()) return std::nullopt;
    return r.value().number().to_float();
  }
  return std::nullopt;
}

// |a − b| within 1e-9 of the larger magnitude, at five points where both
// sides evaluate to finite reals; every other symbol gets a random value.
inline ::testing::AssertionResult agree_at_points(const Expression& a, const Expression& b, std::mt19937& rng) {
  std::uniform_real_distribution<double> value(0.3, 1.7);
  std::vector<Symbol> names = add2(a, b).find_variables();
  int agreed = 0;
  for (int attempt = 0; attempt < 40 && agreed < 5; ++attempt) {
    VariableMap point;
    for (const Symbol& s : names) point.insert_or_assign(std::string(s.name()), Expression::floating(value(rng)));
    const std::optional<double> p = float_value(a, point), q = float_value(b, point);
    if (!p || !q || !std::isfinite(*p) || !std::isfinite(*q)) continue;
    if (std::fabs(*p - *q) > 1e-9 * std::max({1.0, std::fabs(*p), std::fabs(*q)}))
      return ::testing::AssertionFailure() << *p << " != " << *q << " for " << a.fmt_debug() << " and " << b.fmt_debug();
    ++agreed;
  }
  if (agreed < 5) return ::testing::AssertionFailure() << "too few points evaluate: " << a.fmt_debug();
  return ::testing::AssertionSuccess();
}

inline bool same_value(const Expression& a, const Expression& b) {
  return a == b || is_zero(expand(minus(a, b)));
}

// S′ = f(x, S) for an explicit solution S.
inline ::testing::AssertionResult satisfies_explicit(const Expression& s, const Expression& f, std::mt19937& rng) {
  IntegralSymbols integrals;
  const Expression solution = integrals.extract(s);
  VariableMap at{{"y", solution}};
  const Expression left = integrals.total_derivative(solution, x_var);
  const Expression right = substitute(integrals.extract(f), at).simplify();
  if (same_value(left, right)) return ::testing::AssertionSuccess();
  return agree_at_points(left, right, rng);
}

// F_x + F_y·f = 0 for an implicit solution F(x, y) = 0.
inline ::testing::AssertionResult satisfies_implicit(const Expression& F, const Expression& f, std::mt19937& rng) {
  IntegralSymbols integrals;
  const Expression form = integrals.extract(F);
  const Expression fx = integrals.total_derivative(form, x_var);
  const Expression fy_f = mul2(integrals.total_derivative(form, y_var), integrals.extract(f)).simplify();
  if (same_value(fx, mul2(num(-1), fy_f))) return ::testing::AssertionSuccess();
  return agree_at_points(fx, mul2(num(-1), fy_f), rng);
}

}  // namespace ode_test
