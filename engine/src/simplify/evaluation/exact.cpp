#include "core/evaluation/exact.hpp"

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "core/deep_walk.hpp"
#include "core/evaluation/dispatch.hpp"
#include "core/matrix.hpp"
#include "simplify/evaluation/lost_scale_product.hpp"
#include "simplify/lost_scale_value.hpp"
#include "simplify/lost_values.hpp"
#include "simplify/made_values.hpp"
#include "simplify/simplify_scope.hpp"

namespace quorvane::inline core {

namespace {

constexpr double kPoleTolerance = 1e-10;

// v reduced into [0, π).
double remainder_by_pi(double v) {
  double r = std::fmod(v, std::numbers::pi);
  if (r < 0) r += std::numbers::pi;
  return r;
}

// Where a call's first argument lies against the domains and poles of the
// checked functions. A Float is on a point within kPoleTolerance of it; an
// exact number is placed exactly, since no tolerance belongs to it:
// csc(10^-20) is 10^20, not a pole, and tan and sec have none at a
// rational point, π being irrational.
struct ArgumentPlace {
  bool negative;
  bool beyond_unit;  // |v| > 1, or not a number
  bool on_zero;
  bool on_odd_half_pi;  // an odd multiple of π/2
  bool on_pi_multiple;
};

ArgumentPlace place_of(const Number& n) {
  if (n.is_exact()) {
    const int sign = n.sign();
    return {sign < 0, abs(n.to_mpq()) > 1, sign == 0, false, sign == 0};
  }
  const double v = n.float_value();
  const double r = remainder_by_pi(v);
  return {v < 0, !(std::fabs(v) <= 1), std::fabs(v) < kPoleTolerance,
          std::fabs(r - std::numbers::pi / 2) < kPoleTolerance,
          r < kPoleTolerance || std::numbers::pi - r < kPoleTolerance};
}

// The domain checks that a call's first argument must pass, by name.
std::optional<MathError> domain_error(std::string_view name, const Expression& arg) {
  const ArgumentPlace at = place_of(arg.number());
  if (name == "sqrt") {
    if (at.negative) return MathError::domain_error("sqrt", arg, "sqrt requires non-negative input in real domain");
  } else if (name == "arcsin" || name == "asin") {
    if (at.beyond_unit)
      return MathError::domain_error("arcsin", arg, "arcsin requires input in [-1, 1] in real domain");
  } else if (name == "arccos" || name == "acos") {
    if (at.beyond_unit)
      return MathError::domain_error("arccos", arg, "arccos requires input in [-1, 1] in real domain");
  } else if (name == "ln" || name == "log") {
    if (at.on_zero) return MathError::pole(std::string(name), arg);
    if (at.negative) return MathError::branch_cut(std::string(name), arg);
  } else if (name == "tan" || name == "sec") {
    if (at.on_odd_half_pi) return MathError::pole(std::string(name), arg);
  } else if (name == "csc" || name == "cot") {
    if (at.on_pi_multiple) return MathError::pole(std::string(name), arg);
  }
  return std::nullopt;
}

MathResult<Expression> evaluate_node(const Expression& e);

// Evaluates every item in order; the first failure is the result.
MathResult<std::vector<Expression>> evaluate_all(std::span<const Expression> items) {
  std::vector<Expression> out;
  out.reserve(items.size());
  for (const Expression& item : items) {
    auto r = evaluate_node(item);
    if (!r) return std::move(r).error();
    out.push_back(std::move(r).value());
  }
  return out;
}

MathResult<Expression> evaluate_power(const Expression& e) {
  auto base = evaluate_node(e.base());
  if (!base) return base;
  auto exponent = evaluate_node(e.exponent());
  if (!exponent) return exponent;
  if (is_numeric_zero(*base)) {
    const auto v = try_extract_numeric_value(*exponent);
    if (v && *v < 0) return MathError::division_by_zero();
  }
  return Expression::pow(std::move(base).value(), std::move(exponent).value()).simplify();
}

MathResult<Expression> evaluate_call(const Expression& e) {
  const std::string& name = e.function_name();
  if (name == "undefined") return MathError::division_by_zero();
  auto args = evaluate_all(e.function_args());
  if (!args) return std::move(args).error();
  if (!args->empty() && args->front().is_number())
    if (auto error = domain_error(name, args->front())) return std::move(*error);
  if (std::optional<Expression> whole = kept_apart_call_value(name, *args)) return std::move(*whole);
  // A lost value of exact arguments keeps the call (simplify/lost_values.hpp).
  auto value = evaluate_function_dispatch(name, *args);
  if (value && value->is_float())
    if (std::optional<Expression> rounded = correctly_rounded_call(name, *args)) value = std::move(rounded);
  if (value && !is_lost_call_value(*value, *args)) {
    if (keeps_lost_call(e.function_args(), *value)) return e;
    return std::move(*value);
  }
  return Expression::function(name, std::move(args).value()).simplify();
}

MathResult<Expression> evaluate_node(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Add: {
      auto terms = evaluate_all(e.operands());
      if (!terms) return std::move(terms).error();
      return decided_evaluation(
          e, settle_lost_scale(Expression::add(std::move(terms).value()).simplify(), LostScaleUse::Part));
    }
    case ExprKind::Mul: {
      auto factors = evaluate_all(e.operands());
      if (!factors) return std::move(factors).error();
      if (auto ieee = lost_scale_product(*factors)) return decided_evaluation(e, std::move(*ieee));
      return decided_evaluation(
          e, settle_lost_scale(Expression::mul(std::move(factors).value()).simplify(), LostScaleUse::Part));
    }
    case ExprKind::Pow: {
      auto power = evaluate_power(e);
      if (!power) return power;
      return decided_evaluation(e, settle_lost_scale(std::move(power).value(), LostScaleUse::Part));
    }
    case ExprKind::Function:
      return evaluate_call(e);
    default:
      return e.simplify();
  }
}

}  // namespace

std::optional<double> try_extract_numeric_value(const Expression& e) {
  if (!e.is_number()) return std::nullopt;
  return e.number().to_float();
}

// A result held by lost calls is a Float wherever it is a normal double.
MathResult<Expression> evaluate(const Expression& e) {
  return bounded_walk(e, "evaluation", [&]() -> MathResult<Expression> {
    SimplifyScope scope;
    auto r = evaluate_node(e);
    if (!r) return r;
    return settle_lost_scale(std::move(r).value(), LostScaleUse::Result);
  });
}

MathResult<double> evaluate_to_f64(const Expression& e) {
  auto r = evaluate(e);
  if (!r) return std::move(r).error();
  const Expression& v = *r;
  if (!v.is_number()) {
    // A value held by lost calls: its nearest double, a subnormal or zero
    // below the doubles; none beyond them.
    const std::optional<BigFloat> wide = numeric_value(v);
    if (!wide) return MathError::non_numerical_result(v);
    if (const double d = wide->to_double(); std::isfinite(d)) return d;
    return MathError::numeric_overflow("f64 conversion");
  }
  // An exact number past the doubles has no double, whether written in
  // digits, as a power or as a fraction.
  const double d = v.number().to_float();
  if (v.is_float() || std::isfinite(d)) return d;
  return MathError::numeric_overflow("rational to f64 conversion");
}

}  // namespace quorvane::core
