#pragma once
// Shorthands and a small numeric evaluator for the rewriting tests.
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/expression.hpp"
#include "shared/builders.hpp"
#include "shared/expression_printer.hpp"

namespace quorvane::testing {

using test_support::add;
using test_support::call;
using test_support::matrix_sym;
using test_support::mul;
using test_support::num;
using test_support::pow;
using test_support::sym;

using Point = std::map<std::string, double, std::less<>>;

inline std::optional<double> node_value(const Expression& e, const Point& at);

// The value of a sum/product/power/call tree of numbers and scalar symbols
// at a point; nothing for anything it does not know, or where a part of the
// tree is not finite.
inline std::optional<double> value_at(const Expression& e, const Point& at) {
  const auto v = node_value(e, at);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

inline std::optional<double> node_value(const Expression& e, const Point& at) {
  switch (e.kind()) {
    case ExprKind::Number: return e.number().to_float();
    case ExprKind::Symbol: {
      const auto it = at.find(e.symbol_name());
      if (it == at.end()) return std::nullopt;
      return it->second;
    }
    case ExprKind::Constant:
      if (e.constant() == MathConstant::Pi) return M_PI;
      if (e.constant() == MathConstant::E) return M_E;
      return std::nullopt;
    case ExprKind::Add:
    case ExprKind::Mul: {
      double acc = e.is_add() ? 0.0 : 1.0;
      for (const Expression& p : e.operands()) {
        const auto v = value_at(p, at);
        if (!v) return std::nullopt;
        acc = e.is_add() ? acc + *v : acc * *v;
      }
      return acc;
    }
    case ExprKind::Pow: {
      const auto b = value_at(e.base(), at), x = value_at(e.exponent(), at);
      if (!b || !x) return std::nullopt;
      return std::pow(*b, *x);
    }
    case ExprKind::Function: {
      if (e.function_args().size() != 1) return std::nullopt;
      const auto a = value_at(e.function_args()[0], at);
      if (!a) return std::nullopt;
      const std::string& f = e.function_name();
      if (f == "sin") return std::sin(*a);
      if (f == "cos") return std::cos(*a);
      if (f == "exp") return std::exp(*a);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace quorvane::testing
