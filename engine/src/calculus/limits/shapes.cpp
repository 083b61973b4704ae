/*
 * Reads and rewrites expressions in a small t > 0 by the powers of t in their terms. One group of
 * tests decides whether a factor stays bounded, which needs the arguments of its calls to be real.
 * The rewriting descends through an expression, and at a root or logarithm of a sum it finds the
 * least Integer power of t, divides the sum by it and moves that power outside. The power laws
 * used for this hold because t is positive.
 */
#include "calculus/limits/shapes.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "simplify/expand/expand.hpp"
#include "core/number.hpp"
#include "simplify/rewrite/deep_walk.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline calculus {
namespace {

// Infinity and Undefined are constants too but fail here, so no sum or product holding them passes
// as real or bounded.
bool is_real_number(const Expression& e) {
  return e.is_number() || e.is_constant(MathConstant::Pi) || e.is_constant(MathConstant::E);
}

// Declared ahead because is_real and is_real_call_of call each other, each time on a smaller part.
bool is_real(const Expression& e, const Symbol& t);

// A call of one of `names` whose one argument is real for real t.
bool is_real_call_of(const Expression& e, std::span<const std::string_view> names, const Symbol& t) {
  const auto args = e.function_args();
  if (args.size() != 1 || !is_real(args[0], t)) return false;
  return std::find(names.begin(), names.end(), std::string_view(e.function_name())) != names.end();
}

template <class Test>
bool all_operands(const Expression& e, Test&& test) {
  return std::all_of(e.operands().begin(), e.operands().end(), test);
}

// Real for every real t: t, real numbers, and sums, products, Integer powers
// and the entire real functions of such.
bool is_real(const Expression& e, const Symbol& t) {
  static constexpr std::string_view kReal[] = {"sin", "cos", "exp", "arctan", "tanh", "sinh", "cosh"};
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Constant: return is_real_number(e);
    case ExprKind::Symbol: return e.symbol() == t;
    case ExprKind::Add:
    case ExprKind::Mul: return all_operands(e, [&](const Expression& m) { return is_real(m, t); });
    // A negative exponent passes too: 1/t is real for t ≠ 0, and so sin(1/t) counts as bounded.
    case ExprKind::Pow: return e.exponent().is_integer() && is_real(e.base(), t);
    case ExprKind::Function: return is_real_call_of(e, kReal, t);
    default: return false;
  }
}

// The k of c·t^k with c free of t.
std::optional<std::int64_t> power_of_t(const Expression& term, const Symbol& t) {
  std::int64_t k = 0;
  for (const Expression& f : read_term(term).factors) {
    if (f.is_symbol(t)) {
      ++k;
    } else if (f.is_pow() && f.base().is_symbol(t) && f.exponent().is_integer()) {
      // Exponents add up over the factors: 5·t·t² gives k = 3.
      k += f.exponent().integer_value();
    } else if (f.count_variable_occurrences(t) > 0) {
      // t in another form, such as sin(t) or t^(1/2), has no Integer k.
      return std::nullopt;
    }
  }
  return k;
}

// A sum of terms c·t^k as t^m·rest, m the least k; nothing for another
// sum or m = 0.
struct LeadingPower {
  std::int64_t m;
  Expression rest;
};
// For t² + 3·t³ the least k is 2 and the rest is 1 + 3·t; for 1/t + 1 they are −1 and 1 + t.
std::optional<LeadingPower> leading_power(const Expression& sum, const Symbol& t) {
  if (!sum.is_add()) return std::nullopt;
  std::optional<std::int64_t> least;
  for (const Expression& term : sum.operands()) {
    auto k = power_of_t(term, t);
    // One term that cannot be read spoils the whole sum. The bound of 1000 either way limits the
    // power handed to expand.
    if (!k || *k < -1000 || *k > 1000) return std::nullopt;
    if (!least || *k < *least) least = k;
  }
  if (*least == 0) return std::nullopt;
  const Expression tv = Expression::symbol(t);
  return LeadingPower{*least, expand(Expression::mul(sum, Expression::pow(tv, Expression::integer(-*least))))};
}

// base^exponent for t > 0, with t^m taken out of a sum base and (t^k)^r
// as t^(k·r).
Expression positive_power(const Expression& base, const Expression& exponent, const Symbol& t) {
  const Expression tv = Expression::symbol(t);
  // (t²)^(1/2) becomes t^(2·1/2) = t, which is right only because t > 0.
  if (base.is_pow() && base.base().is_symbol(t) && base.exponent().is_integer())
    return Expression::pow(tv, Expression::mul(base.exponent(), exponent));
  auto leading = leading_power(base, t);
  if (!leading) return Expression::pow(base, exponent);
  // (t² + t³)^(1/2) gives t^(2·1/2)·(1 + t)^(1/2).
  return Expression::mul(Expression::pow(tv, Expression::mul(Expression::integer(leading->m), exponent)),
                         Expression::pow(leading->rest, exponent));
}

// ln(argument) for t > 0: ln(t^m·rest) = m·ln(t) + ln(rest), t^m > 0.
Expression logarithm(const Expression& argument, const Symbol& t) {
  const Expression tv = Expression::symbol(t);
  const Expression ln_t = Expression::function("ln", {tv});
  if (argument.is_pow() && argument.base().is_symbol(t) && argument.exponent().is_integer())
    return Expression::mul(argument.exponent(), ln_t);
  auto leading = leading_power(argument, t);
  if (!leading) return Expression::function("ln", {argument});
  // ln(t² + t³) gives 2·ln(t) + ln(1 + t). Dividing by a positive power leaves the rest with the
  // sign of the whole argument.
  return Expression::add(Expression::mul(Expression::integer(leading->m), ln_t),
                         Expression::function("ln", {leading->rest}));
}

// Arguments and bases are rewritten before the root or logarithm around them, so the outer step
// sees the inner result.
Expression take_out(const Expression& e, const Symbol& t) {
  auto rewrite = [&](const Expression& m) { return take_out(m, t); };
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul: return rebuild_sum_or_product(e, rewrite);
    case ExprKind::Function: {
      if (e.function_args().size() == 1) {
        const Expression argument = take_out(e.function_args()[0], t);
        // Only a sum with a leading power changes: sqrt(u²) is no u^(2·½).
        const bool plain_power = argument.is_pow() && argument.base().is_symbol(t) && argument.exponent().is_integer();
        // Any other sqrt stays a call instead of turning into a power with exponent 1/2.
        if (e.is_function("sqrt") && (plain_power || leading_power(argument, t)))
          return positive_power(argument, Expression::rational(1, 2), t);
        if (e.is_function("ln")) return logarithm(argument, t);
        return Expression::function(e.function_name(), {argument});
      }
      return rebuild_call(e, rewrite);
    }
    case ExprKind::Pow: {
      const Expression base = take_out(e.base(), t);
      const Expression& exponent = e.exponent();
      if (exponent.is_number() && !exponent.is_integer() && !exponent.is_big_integer())
        return positive_power(base, exponent, t);
      return Expression::pow(base, take_out(exponent, t));
    }
    default: return e;
  }
}

// The exponent r of the factor t^r of a term (0 without one), r a number.
Expression exponent_of_t(const Expression& term, const Symbol& t) {
  for (const Expression& f : read_term(term).factors) {
    if (f.is_symbol(t)) return Expression::integer(1);
    if (f.is_pow() && f.base().is_symbol(t) && f.exponent().is_number()) return f.exponent();
  }
  return Expression::integer(0);
}

}  // namespace

// Unlike power_of_t, this takes fractional exponents: t^(1/2) + 2 passes, while a term t^a or
// sin(t) makes the sum fail.
bool is_power_sum(const Expression& sum, const Symbol& t) {
  if (!sum.is_add()) return false;
  return all_operands(sum, [&](const Expression& term) {
    for (const Expression& f : read_term(term).factors) {
      const bool power_of_t = f.is_symbol(t) || (f.is_pow() && f.base().is_symbol(t) && f.exponent().is_number());
      if (!power_of_t && f.count_variable_occurrences(t) > 0) return false;
    }
    return true;
  });
}

std::optional<Expression> least_power_outside(const Expression& sum, const Symbol& t) {
  if (!sum.is_add()) return std::nullopt;
  // Starting from 0 lets only negative exponents win, and 0 at the end means that there was none.
  Expression least = Expression::integer(0);
  for (const Expression& term : sum.operands()) {
    const Expression r = exponent_of_t(term, t);
    // Floats serve only the comparison; least keeps the exponent as it was written.
    if (r.number().to_float() < least.number().to_float()) least = r;
  }
  if (least.is_integer(0)) return std::nullopt;
  const Expression tv = Expression::symbol(t);
  // 1/t + t^(−1/2) becomes t^(−1)·(1 + t^(1/2)). A term such as sin(t) counts as exponent 0 and is
  // multiplied by the same power.
  const Expression inside = expand(Expression::mul(sum, Expression::pow(tv, Expression::neg(least))));
  return Expression::mul(Expression::pow(tv, least), inside).simplify();
}

// The argument of a listed function must be real but need not be bounded, and t alone is refused:
// sin(1/t) passes, t·sin(1/t) does not.
bool is_bounded(const Expression& e, const Symbol& t) {
  static constexpr std::string_view kBounded[] = {"sin", "cos", "tanh", "arctan"};
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Constant: return is_real_number(e);
    case ExprKind::Add:
    case ExprKind::Mul: return all_operands(e, [&](const Expression& m) { return is_bounded(m, t); });
    case ExprKind::Pow:
      // Negative powers are refused since a bounded base may come near zero, as in 1/sin(t).
      return e.exponent().is_integer() && e.exponent().integer_value() > 0 && is_bounded(e.base(), t);
    case ExprKind::Function: return is_real_call_of(e, kBounded, t);
    default: return false;
  }
}

Expression take_out_leading_powers(const Expression& e, const Symbol& t) {
  // The result is simplified once, after take_out has gone through the whole tree.
  return walk_guarded(e, [&] { return take_out(e, t).simplify(); });
}

}  // namespace quorvane::calculus
