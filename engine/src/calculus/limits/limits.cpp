#include "calculus/limits/limits.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/limits/from_above.hpp"
#include "calculus/limits/shapes.hpp"
#include "calculus/limits/signs.hpp"
#include "calculus/limits/zero_test.hpp"
#include "calculus/point_substitution.hpp"
#include "core/zero_one.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {


Expression unevaluated(const Expression& e, const Symbol& x, const Expression& a) {
  return Expression::function("limit", {e, Expression::symbol(x), a});
}

Expression quotient(const Expression& n, const Expression& d) {
  return simplify_multiplication(std::vector{n, simplify_power(d, Expression::integer(-1))});
}

// Where a limit is taken: a finite point, +∞ or −∞.
enum class Place : std::uint8_t { Finite, PlusInfinity, MinusInfinity };

Place place_of(const Expression& point) {
  if (point.is_constant(MathConstant::Infinity)) return Place::PlusInfinity;
  if (point.is_constant(MathConstant::NegativeInfinity)) return Place::MinusInfinity;
  if (is_signed_infinity(point)) return *numeric_sign(point) > 0 ? Place::PlusInfinity : Place::MinusInfinity;
  return Place::Finite;
}

// A variable for the engine whose name occurs in none of the expressions.
Symbol fresh_variable(std::span<const Expression> parts, const Expression& point) {
  std::string name = "t";
  auto used = [&](const Symbol& s) {
    if (point.count_variable_occurrences(s) > 0) return true;
    for (const Expression& p : parts) {
      if (p.count_variable_occurrences(s) > 0) return true;
    }
    return false;
  };
  while (used(Symbol(name))) name += "_";
  return Symbol(name);
}

// A limit from one side, as the limit at t → 0+ of the expressions with x
// replaced by a ± t, 1/t or −1/t. `left` picks a − t at a finite point.
template <class Run>
std::optional<Expression> from_side(std::span<const Expression> parts, const Symbol& x, const Expression& point,
                                    bool left, Run&& run) {
  for (const Expression& p : parts) {
    if (p.depth() > kMaxLimitRecursion / 2) return std::nullopt;
  }
  const Symbol t = fresh_variable(parts, point);
  const Expression tv = Expression::symbol(t);
  Expression replacement = tv;
  switch (place_of(point)) {
    case Place::PlusInfinity: replacement = simplify_power(tv, Expression::integer(-1)); break;
    case Place::MinusInfinity: replacement = simplify_multiplication(std::vector{Expression::integer(-1), simplify_power(tv, Expression::integer(-1))}); break;
    case Place::Finite:
      replacement = simplify_addition(std::vector{point, left ? Expression::neg(tv) : tv}).simplify();
      break;
  }
  auto put = [&](const Expression& f) {
    return take_out_leading_powers(substitute_point(f, x, replacement, PointCalls::Simplified, false), t);
  };
  LimitFromAbove engine(t);
  std::optional<Expression> l = run(engine, put);
  if (!l || !is_decided(*l) || l->count_variable_occurrences(t) > 0) return std::nullopt;
  // A value that is already inexact is given as one float.
  if (!is_signed_infinity(*l) && holds_float(*l)) {
    if (auto v = float_value(*l)) return Expression::floating(*v);
  }
  return l;
}

bool same_limit(const Expression& a, const Expression& b) {
  if (is_signed_infinity(a) || is_signed_infinity(b))
    return is_signed_infinity(a) && is_signed_infinity(b) && numeric_sign(a) == numeric_sign(b);
  return test_zero(simplify_addition(std::vector{a, Expression::neg(b)}).simplify()) == ZeroTest::Zero;
}

// The limit from the side `direction` names; both sides must agree for
// Both. At ±∞ there is one side only.
template <class Run>
std::optional<Expression> directed(std::span<const Expression> parts, const Symbol& x, const Expression& point,
                                   LimitDirection direction, Run&& run) {
  if (place_of(point) != Place::Finite || direction != LimitDirection::Both)
    return from_side(parts, x, point, direction == LimitDirection::Left, run);
  auto right = from_side(parts, x, point, false, run);
  if (!right) return std::nullopt;
  auto left = from_side(parts, x, point, true, run);
  if (!left || !same_limit(*right, *left)) return std::nullopt;
  return right;
}

std::optional<Expression> limit_of(const Expression& e, const Symbol& x, const Expression& point,
                                   LimitDirection direction = LimitDirection::Both) {
  return directed(std::span(&e, 1), x, point, direction,
                  [&](LimitFromAbove& engine, auto& put) { return engine.of(put(e)); });
}

std::optional<Expression> quotient_limit(const Expression& numerator, const Expression& denominator,
                                         const Symbol& x, const Expression& point) {
  const Expression parts[] = {numerator, denominator};
  return directed(parts, x, point, LimitDirection::Both, [&](LimitFromAbove& engine, auto& put) {
    return engine.quotient(put(numerator), put(denominator));
  });
}

}  // namespace

Expression negative_infinity_product() { return signed_infinity(-1); }

Expression LimitMethods::substitute_and_evaluate(const Expression& e, const Symbol& x, const Expression& a) {
  return substitute_point(e, x, a, PointCalls::Simplified, true);
}

bool LimitMethods::is_indeterminate_form(const Expression& e, const Symbol& x, const Expression& a) {
  const Expression v = substitute_and_evaluate(e, x, a);
  auto is_pole = [](const Expression& f) { return is_zero_to_negative_power(f) || f.is_function("undefined"); };
  if (is_pole(v)) return true;
  if (!v.is_mul() || v.operands().size() != 2) return false;
  const Expression& f = v.operands()[0];
  const Expression& g = v.operands()[1];
  auto blows_up = [&](const Expression& h) { return h.is_constant(MathConstant::Infinity) || is_pole(h); };
  return (is_zero(f) && blows_up(g)) || (is_zero(g) && blows_up(f));
}

Expression LimitMethods::rational_limit(const Expression& numerator, const Expression& denominator, const Symbol& x,
                                        const Expression& a) {
  if (auto l = quotient_limit(numerator, denominator, x, a)) return *l;
  return unevaluated(quotient(numerator, denominator), x, a);
}

// The rule applies to 0/0 and ±∞/±∞ only; any other quotient has the limit
// of the quotient itself. Each round differentiates once; a 0/0 of the
// derivatives goes another round, anything else is their quotient's limit.
Expression LimitMethods::lhopital_rule_recursive(const Expression& numerator, const Expression& denominator,
                                                 const Symbol& x, const Expression& a, std::uint32_t depth) {
  // 0/0, or with `or_infinite` also ±∞/±∞.
  auto indeterminate = [&](const Expression& n, const Expression& d, bool or_infinite) {
    const auto ln = limit_of(n, x, a);
    const auto ld = ln ? limit_of(d, x, a) : std::nullopt;
    if (!ln || !ld) return false;
    if (test_zero(*ln) == ZeroTest::Zero && test_zero(*ld) == ZeroTest::Zero) return true;
    return or_infinite && is_signed_infinity(*ln) && is_signed_infinity(*ld);
  };
  if (depth >= kMaxLhopitalRounds) return unevaluated(quotient(numerator, denominator), x, a);
  if (!indeterminate(numerator, denominator, true)) return rational_limit(numerator, denominator, x, a);
  Expression top = numerator, bottom = denominator;
  for (; depth < kMaxLhopitalRounds; ++depth) {
    Expression dn = derivative(top, x);
    Expression dd = derivative(bottom, x);
    if (!indeterminate(dn, dd, false)) return rational_limit(dn, dd, x, a);
    top = std::move(dn);
    bottom = std::move(dd);
  }
  return unevaluated(quotient(top, bottom), x, a);
}

Expression LimitMethods::trigonometric_limit(const Expression& e, const Symbol& x, const Expression& a) {
  if (e.is_mul() && e.operands().size() == 2) {
    for (std::size_t s : {0u, 1u}) {
      const Expression& sine = e.operands()[s];
      const Expression& reciprocal = e.operands()[1 - s];
      if (!sine.is_function("sin") || sine.function_args().size() != 1) continue;
      const Expression& u = sine.function_args()[0];
      if (reciprocal.is_pow() && reciprocal.base() == u && reciprocal.exponent().is_integer(-1) &&
          is_zero(substitute_and_evaluate(u, x, a)))
        return Expression::integer(1);
    }
  }
  return unevaluated(e, x, a);
}

Expression LimitMethods::rational_limit_at_infinity(const Expression& numerator, const Expression& denominator,
                                                    const Symbol& x) {
  if (auto l = quotient_limit(numerator, denominator, x, Expression::infinity())) return *l;
  return unevaluated(quotient(numerator, denominator), x, Expression::infinity());
}

Expression LimitMethods::lhopital_rule_at_infinity(const Expression& numerator, const Expression& denominator,
                                                   const Symbol& x) {
  return rational_limit_at_infinity(derivative(numerator, x), derivative(denominator, x), x);
}

bool LimitMethods::is_infinite(const Expression& e) { return e.is_constant(MathConstant::Infinity); }

Expression limit_at_point(const Expression& e, const Symbol& x, const Expression& a) {
  if (auto l = limit_of(e, x, a)) return *l;
  return unevaluated(e, x, a);
}

Expression limit_at_infinity(const Expression& e, const Symbol& x) { return limit_at_point(e, x, Expression::infinity()); }

Expression limit_at_negative_infinity(const Expression& e, const Symbol& x) {
  return limit_at_point(e, x, negative_infinity_product());
}

Expression limit_directed(const Expression& e, const Symbol& x, const Expression& a, LimitDirection direction) {
  if (auto l = limit_of(e, x, a, direction)) return *l;
  static constexpr const char* kNames[] = {"both", "left", "right"};
  return Expression::function(
      "limit_directed", {e, Expression::symbol(x), a, Expression::symbol(kNames[static_cast<int>(direction)])});
}

}  // namespace quorvane::calculus
