#include "calculus/limits/zero_test.hpp"

#include <cmath>
#include <set>
#include <string>

#include "calculus/limits/common_denominator.hpp"
#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"
#include "core/tree_size.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/rewrite/rebuild.hpp"

namespace quorvane::inline calculus {
namespace {

// Below this magnitude a numeric value may be a zero that simplification
// did not reach.
constexpr double kNumericZero = 1e-9;

// Values for the free symbols: irrational-looking and distinct, so that a
// value which vanishes only on a thin set of them is not met by chance.
Expression sample_value(std::size_t index) {
  return Expression::floating(0.7315926 + 0.4142135 * static_cast<double>(index));
}

// e with every sin(u)^n (n ≥ 2) written as sin(u)^(n mod 2)·(1 − cos(u)²)^⌊n/2⌋,
// so that expansion meets the identity sin² + cos² = 1 in every sum.
Expression without_sine_squares(const Expression& e) {
  auto rewrite = [](const Expression& m) { return without_sine_squares(m); };
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul: return rebuild_sum_or_product(e, rewrite);
    case ExprKind::Function: return rebuild_call(e, rewrite);
    case ExprKind::Pow: break;
    default: return e;
  }
  const Expression base = without_sine_squares(e.base());
  const Expression& n = e.exponent();
  if (!base.is_function("sin") || !n.is_integer() || n.integer_value() < 2 || n.integer_value() > kMaxExpandedExponent)
    return Expression::pow(base, without_sine_squares(n));
  const Expression cosine = Expression::function("cos", {base.function_args()[0]});
  const Expression one_minus = Expression::sub(Expression::integer(1), Expression::pow(cosine, Expression::integer(2)));
  return Expression::mul(Expression::pow(base, Expression::integer(n.integer_value() % 2)),
                         Expression::pow(one_minus, Expression::integer(n.integer_value() / 2)));
}

// e with its exact numbers as floats, so that evaluation reaches a number
// (√2 stays exact otherwise); Integer exponents stay exact.
Expression with_floats(const Expression& e) {
  auto rewrite = [](const Expression& m) { return with_floats(m); };
  switch (e.kind()) {
    case ExprKind::Number: return e.is_float() ? e : Expression::floating(e.number().to_float());
    case ExprKind::Add:
    case ExprKind::Mul: return rebuild_sum_or_product(e, rewrite);
    case ExprKind::Function: return rebuild_call(e, rewrite);
    case ExprKind::Pow:
      return Expression::pow(with_floats(e.base()), e.exponent().is_integer() ? e.exponent() : with_floats(e.exponent()));
    default: return e;
  }
}

}  // namespace

bool holds_float(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: return e.is_float();
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& m : e.operands()) {
        if (holds_float(m)) return true;
      }
      return false;
    case ExprKind::Pow: return holds_float(e.base()) || holds_float(e.exponent());
    case ExprKind::Function:
      for (const Expression& m : e.function_args()) {
        if (holds_float(m)) return true;
      }
      return false;
    default: return false;
  }
}

std::optional<double> float_value(const Expression& e) {
  if (e.depth() > kMaxZeroTestDepth) return std::nullopt;
  auto evaluated = eval_numeric(with_floats(e));
  if (!evaluated.ok() || !evaluated.value().is_number()) return std::nullopt;
  return evaluated.value().number().to_float();
}

ZeroTest test_zero(const Expression& value) {
  if (value.depth() > kMaxZeroTestDepth) return ZeroTest::Open;
  const Expression simplified = value.simplify();
  if (is_zero(simplified)) return ZeroTest::Zero;
  if (unshared_node_count(simplified, kMaxExpandedNodes) < kMaxExpandedNodes) {
    if (is_zero(expand(simplified).simplify())) return ZeroTest::Zero;
    const Expression numerator = over_common_denominator(simplified).numerator;
    if (is_zero(expand(without_sine_squares(numerator)).simplify())) return ZeroTest::Zero;
  }
  std::set<std::string> names;
  for (const Symbol& s : simplified.find_variables()) names.emplace(s.name());
  VariableMap samples;
  std::size_t index = 0;
  for (const std::string& name : names) samples.emplace(name, sample_value(index++));
  const auto value_at_samples = float_value(samples.empty() ? simplified : substitute(simplified, samples));
  if (!value_at_samples) return ZeroTest::Open;
  const double v = *value_at_samples;
  if (std::isfinite(v) && std::fabs(v) > kNumericZero) return ZeroTest::Nonzero;
  // A value already inexact and free of symbols is as zero as its floats.
  if (samples.empty() && holds_float(simplified) && std::fabs(v) <= kNumericZero) return ZeroTest::Zero;
  return ZeroTest::Open;
}

}  // namespace quorvane::calculus
