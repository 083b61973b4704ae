/*
 * Turns a limit at any point into one-sided limits as a fresh variable t falls to 0, and joins
 * their answers. limit_of and quotient_limit hand a callback to directed, which picks the sides;
 * from_side rewrites the parts in t through Approach, runs a LimitFromAbove engine on them and
 * screens the result. Each side and each domain check gets a new engine, so none uses up another's
 * budget. An undecided limit travels as nullopt up to the public functions, which turn it into an
 * unevaluated call.
 */
#include "calculus/limits/limits.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/fresh_variable.hpp"
#include "calculus/limits/from_above.hpp"
#include "calculus/limits/real_domain.hpp"
#include "calculus/limits/shapes.hpp"
#include "calculus/limits/signs.hpp"
#include "calculus/limits/zero_test.hpp"
#include "calculus/point_substitution.hpp"
#include "core/big_number_words.hpp"
#include "core/zero_one.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {


Expression unevaluated(const Expression& e, const Symbol& x, const Expression& a) {
  return Expression::function("limit", {e, Expression::symbol(x), a});
}

// n/d as n·d^(−1), for the unevaluated answers. The limits themselves pass numerator and
// denominator apart, so that the engine can treat them as a pair.
Expression quotient(const Expression& n, const Expression& d) {
  return simplify_multiplication(std::vector{n, simplify_power(d, Expression::integer(-1))});
}

// Where a limit is taken: a finite point, +∞ or −∞.
enum class Place : std::uint8_t { Finite, PlusInfinity, MinusInfinity };

// Infinity may arrive as either of two constants or as a signed product such as −1·∞. The
// dereference of numeric_sign relies on is_signed_infinity having held first.
Place place_of(const Expression& point) {
  if (point.is_constant(MathConstant::Infinity)) return Place::PlusInfinity;
  if (point.is_constant(MathConstant::NegativeInfinity)) return Place::MinusInfinity;
  if (is_signed_infinity(point)) return *numeric_sign(point) > 0 ? Place::PlusInfinity : Place::MinusInfinity;
  return Place::Finite;
}

// The approach from one side, as t → 0+ with x replaced by a ± t, 1/t or
// −1/t. `left` picks a − t at a finite point.
class Approach {
 public:
  // t must occur in neither the parts nor the point, since from_side takes a t left in the answer
  // for a failed limit. Only a reference to x is kept, so x must outlive the Approach.
  Approach(std::span<const Expression> parts, const Symbol& x, const Expression& point, bool left)
      : x_(x), t_(fresh_variable(parts, point)) {
    const Expression tv = Expression::symbol(t_);
    switch (place_of(point)) {
      case Place::PlusInfinity: replacement_ = simplify_power(tv, Expression::integer(-1)); break;
      case Place::MinusInfinity:
        // x = −1/t runs to −∞ as t falls to 0: t = 0.01 gives x = −100.
        replacement_ = simplify_multiplication(
            std::vector{Expression::integer(-1), simplify_power(tv, Expression::integer(-1))});
        break;
      case Place::Finite:
        // At the point 3 the left side is 3 − t and the right side 3 + t, so t = 0.01 stands for x
        // = 2.99 or 3.01.
        replacement_ = simplify_addition(std::vector{point, left ? Expression::neg(tv) : tv}).simplify();
        break;
    }
  }
  const Symbol& t() const { return t_; }
  // f as an expression in t.
  Expression put(const Expression& f) const {
    return take_out_leading_powers(substitute_point(f, x_, replacement_, PointCalls::Simplified, false), t_);
  }

 private:
  const Symbol& x_;
  Symbol t_;
  Expression replacement_ = Expression::integer(0);
};

// Half of the engine's recursion limit is 128: a part of depth 128 passes and one of 129 is
// refused. The depth is that of the part in x, measured before the substitution.
bool too_deep(std::span<const Expression> parts) {
  for (const Expression& p : parts) {
    if (p.depth() > kMaxLimitRecursion / 2) return true;
  }
  return false;
}

// A limit from one side, as the limit at t → 0+ of the expressions put in t.
template <class Run>
std::optional<Expression> from_side(std::span<const Expression> parts, const Symbol& x, const Expression& point,
                                    bool left, Run&& run) {
  if (too_deep(parts)) return std::nullopt;
  const Approach approach(parts, x, point, left);
  auto put = [&](const Expression& f) { return approach.put(f); };
  LimitFromAbove engine(approach.t());
  std::optional<Expression> l = run(engine, put);
  // An answer that still contains t is no limit, so it counts as undecided just as a missing one
  // does.
  if (!l || !is_decided(*l) || l->count_variable_occurrences(approach.t()) > 0) return std::nullopt;
  // A value that is already inexact is given as one float.
  if (!is_signed_infinity(*l) && holds_float(*l)) {
    if (auto v = float_value(*l)) return Expression::floating(*v);
  }
  return l;
}

// Offsets from a finite point at which the side is sampled.
constexpr double kSampleOffsets[] = {1e-2, 1e-3};

// No part has a real value at the samples of the side: a check beside the
// shape, so that a rewriting of the simplifier cannot make a real function
// look complex.
bool samples_not_real(std::span<const Expression> parts, const Symbol& x, const Expression& point, bool left) {
  // With no float for the point, as for a symbolic one, nothing can be sampled; true then leaves
  // the decision to leaves_real_domain alone.
  const auto at = float_value(point);
  if (!at) return true;
  // One part without a value at both samples is enough for true, and one value at either sample
  // clears that part. For √x at 0 the left samples are −0.01 and −0.001, neither of which gives a
  // real root.
  for (const Expression& p : parts) {
    bool real_somewhere = false;
    for (double h : kSampleOffsets) {
      const Expression where = Expression::floating(left ? *at - h : *at + h);
      real_somewhere = real_somewhere || float_value(substitute_point(p, x, where, PointCalls::Simplified, false));
    }
    if (!real_somewhere) return true;
  }
  return false;
}

// The side of a finite point lies outside the real domain of the parts.
bool outside_real_domain(std::span<const Expression> parts, const Symbol& x, const Expression& point, bool left) {
  // Parts too deep to examine count as inside the domain, so directed cannot drop a side on their
  // account.
  if (too_deep(parts)) return false;
  const Approach approach(parts, x, point, left);
  // One engine answers the sign questions of all the parts, which therefore share its budget and
  // its known limits.
  LimitFromAbove engine(approach.t());
  const SignNear sign_near = [&](const Expression& u) { return engine.sign_near(u); };
  bool leaves = false;
  for (const Expression& p : parts) leaves = leaves || leaves_real_domain(approach.put(p), approach.t(), sign_near);
  return leaves && samples_not_real(parts, x, point, left);
}

// Infinities are compared by sign, so that ∞ − ∞ is never formed. Finite values are equal only
// when their difference is proved zero; an undecided test counts as different.
bool same_limit(const Expression& a, const Expression& b) {
  if (is_signed_infinity(a) || is_signed_infinity(b))
    return is_signed_infinity(a) && is_signed_infinity(b) && numeric_sign(a) == numeric_sign(b);
  return test_zero(simplify_addition(std::vector{a, Expression::neg(b)}).simplify()) == ZeroTest::Zero;
}

// The limit from the side `direction` names. For Both the sides must agree,
// unless one of them lies outside the real domain: then the limit is the
// one through the domain. At ±∞ there is one side only.
template <class Run>
std::optional<Expression> directed(std::span<const Expression> parts, const Symbol& x, const Expression& point,
                                   LimitDirection direction, Run&& run) {
  // The number sizes of the point and of all parts are added up and checked before any
  // substitution is made.
  std::uint64_t words = big_number_words(point);
  for (const Expression& part : parts) words += big_number_words(part);
  if (words > kMaxLimitNumberWords) return std::nullopt;
  if (place_of(point) != Place::Finite || direction != LimitDirection::Both)
    return from_side(parts, x, point, direction == LimitDirection::Left, run);
  // Answers of the domain check, index 1 for the left side. Each is found on first use and at most
  // once, because it costs a further engine run.
  std::optional<bool> outside_on[2];
  auto outside = [&](bool left) {
    std::optional<bool>& known = outside_on[left ? 1 : 0];
    if (!known) known = outside_real_domain(parts, x, point, left);
    return *known;
  };
  auto right = from_side(parts, x, point, false, run);
  // With the right side undecided, the left limit stands only if the right side is outside the
  // domain and the left is not. So √(−x) at 0 takes its limit from the left.
  if (!right) {
    if (!outside(false)) return std::nullopt;
    auto left = from_side(parts, x, point, true, run);
    if (!left || outside(true)) return std::nullopt;
    return left;
  }
  auto left = from_side(parts, x, point, true, run);
  if (left && same_limit(*right, *left)) return right;
  // The sides disagree or the left is undecided. For √x at 0 the left is outside the domain and
  // the right one gives 0; the next line is the mirror case. For 1/x at 0 neither side is outside,
  // and ∞ against −∞ ends as undecided.
  if (outside(true) && !outside(false)) return right;
  if (left && outside(false) && !outside(true)) return left;
  return std::nullopt;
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

// True for a pole standing alone and for a product of exactly two factors, one zero and the other
// infinite or a pole, in either order. A product of three factors gives false.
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
    // The denominator is tried only once the numerator has a limit. If either is undecided the
    // form does not count as indeterminate, and the quotient goes to rational_limit as it stands.
    const auto ln = limit_of(n, x, a);
    const auto ld = ln ? limit_of(d, x, a) : std::nullopt;
    if (!ln || !ld) return false;
    if (test_zero(*ln) == ZeroTest::Zero && test_zero(*ld) == ZeroTest::Zero) return true;
    return or_infinite && is_signed_infinity(*ln) && is_signed_infinity(*ld);
  };
  // `depth` counts rounds already spent, so a caller that starts higher leaves fewer for the loop
  // below.
  if (depth >= kMaxLhopitalRounds) return unevaluated(quotient(numerator, denominator), x, a);
  if (!indeterminate(numerator, denominator, true)) return rational_limit(numerator, denominator, x, a);
  Expression top = numerator, bottom = denominator;
  // For (1 − cos x)/x² at 0 the first round gives sin x/(2x), again 0/0; the second gives cos x/2,
  // whose limit is 1/2. Derivatives of the form ±∞/±∞ leave the loop for rational_limit.
  for (; depth < kMaxLhopitalRounds; ++depth) {
    Expression dn = derivative(top, x);
    Expression dd = derivative(bottom, x);
    if (!indeterminate(dn, dd, false)) return rational_limit(dn, dd, x, a);
    top = std::move(dn);
    bottom = std::move(dd);
  }
  // Once the rounds run out, the unevaluated limit holds the last derivatives, not the quotient
  // first given.
  return unevaluated(quotient(top, bottom), x, a);
}

// Matches sin(u)·u^(−1) in either order, with the same u in both factors and u = 0 at the point;
// no engine is run. sin(x)·x^(−1) gives 1 at 0, but stays unevaluated at π, where u is not 0.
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

// Differentiates once and does not test the form, so the caller must already know that the
// quotient is 0/0 or ±∞/±∞.
Expression LimitMethods::lhopital_rule_at_infinity(const Expression& numerator, const Expression& denominator,
                                                   const Symbol& x) {
  return rational_limit_at_infinity(derivative(numerator, x), derivative(denominator, x), x);
}

// True for the constant +∞ alone; −∞, as a constant or as a product, gives false.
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
  // Indexed by the value of the direction, so the names must keep the order of the LimitDirection
  // enumerators.
  static constexpr const char* kNames[] = {"both", "left", "right"};
  return Expression::function(
      "limit_directed", {e, Expression::symbol(x), a, Expression::symbol(kNames[static_cast<int>(direction)])});
}

}  // namespace quorvane::calculus
