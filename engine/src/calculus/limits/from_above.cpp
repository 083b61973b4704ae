#include "calculus/limits/from_above.hpp"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/circular_values.hpp"
#include "calculus/limits/common_denominator.hpp"
#include "calculus/limits/shapes.hpp"
#include "calculus/limits/signs.hpp"
#include "calculus/limits/zero_test.hpp"
#include "core/tree_size.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/rational/rational_form.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

using Limit = std::optional<Expression>;

Expression simplified_product(std::vector<Expression> factors) {
  if (factors.empty()) return Expression::integer(1);
  if (factors.size() == 1) return std::move(factors[0]);
  return simplify_multiplication(std::move(factors)).simplify();
}

Expression divided(const Expression& n, const Expression& d) {
  return simplify_multiplication(std::vector{n, simplify_power(d, Expression::integer(-1))}).simplify();
}

// n/d with the reciprocal of each factor of d apart, so that t^m·a over
// t^m·b cancels: the canonical product keeps (t^m·b)^(−1) whole.
Expression divided_apart(const Expression& n, const Expression& d) {
  if (!d.is_mul()) return divided(n, d);
  std::vector<Expression> factors{n};
  for (const Expression& f : d.operands()) factors.push_back(simplify_power(f, Expression::integer(-1)));
  return simplify_multiplication(std::move(factors)).simplify();
}

// n/d with the factors that n and d share taken out first: the canonical
// product keeps (a·b)^(−1) whole, so that a·b over a·b would not cancel.
Expression cancelled(const Expression& n, const Expression& d) {
  if (!d.is_mul()) return divided(n, d);
  std::vector<Expression> top = n.is_mul() ? std::vector<Expression>(n.operands().begin(), n.operands().end())
                                           : std::vector<Expression>{n};
  std::vector<Expression> bottom;
  for (const Expression& f : d.operands()) {
    auto shared = std::find(top.begin(), top.end(), f);
    if (shared == top.end()) {
      bottom.push_back(f);
    } else {
      top.erase(shared);
    }
  }
  if (bottom.size() == d.operands().size()) return divided(n, d);
  return divided(simplified_product(std::move(top)), simplified_product(std::move(bottom)));
}

Expression called(std::string_view name, const Expression& argument) {
  return Expression::function(name, {argument}).simplify();
}

// The product of two limits: nothing for 0·∞ or an ∞ of unknown sign.
Limit times(const Expression& a, const Expression& b) {
  if (!is_signed_infinity(a) && !is_signed_infinity(b)) return simplify_multiplication(std::vector{a, b}).simplify();
  for (const Expression* v : {&a, &b}) {
    if (!is_signed_infinity(*v) && test_zero(*v) != ZeroTest::Nonzero) return std::nullopt;
  }
  const auto sa = numeric_sign(a), sb = numeric_sign(b);
  if (!sa || !sb || *sa == 0 || *sb == 0) return std::nullopt;
  return signed_infinity(*sa * *sb);
}

// The sum of limits: nothing for ∞ − ∞.
Limit added(std::vector<Expression> limits) {
  std::vector<Expression> finite;
  int infinity_sign = 0;
  for (Expression& l : limits) {
    if (!is_signed_infinity(l)) {
      finite.push_back(std::move(l));
      continue;
    }
    const int s = *numeric_sign(l);
    if (infinity_sign == -s) return std::nullopt;
    infinity_sign = s;
  }
  if (infinity_sign != 0) return signed_infinity(infinity_sign);
  return simplify_addition(std::move(finite)).simplify();
}

// Tracks the nesting of the engine's recursion for one call.
class Nesting {
 public:
  explicit Nesting(std::uint32_t& depth) : depth_(depth) { ++depth_; }
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  bool too_deep() const { return depth_ > kMaxLimitRecursion; }

 private:
  std::uint32_t& depth_;
};

}  // namespace

Limit LimitFromAbove::of(const Expression& e) {
  if (auto found = known_.find(e); found != known_.end()) return found->second;
  Limit l = decide(e);
  known_.emplace(e, l);
  return l;
}

Limit LimitFromAbove::decide(const Expression& e) {
  Nesting nesting(recursion_);
  if (nesting.too_deep() || steps_ == 0) return std::nullopt;
  --steps_;
  if (e.count_variable_occurrences(t_) == 0) return is_decided(e) ? Limit(e) : std::nullopt;
  switch (e.kind()) {
    case ExprKind::Symbol: return Expression::integer(0);
    case ExprKind::Add: return sum(e);
    case ExprKind::Mul: return product(e);
    case ExprKind::Pow: return power(e);
    case ExprKind::Function: return call(e);
    default: return std::nullopt;
  }
}

// Finite terms add up; infinities of one sign absorb them; ∞ − ∞, or a
// term without a limit, is tried once more over a common denominator.
Limit LimitFromAbove::sum(const Expression& e) {
  std::vector<Expression> limits;
  bool bounded = false;
  for (const Expression& term : e.operands()) {
    Limit l = of(term);
    if (!l && is_bounded(term, t_)) {
      bounded = true;
      continue;
    }
    if (!l) return combined(e);
    limits.push_back(std::move(*l));
  }
  Limit total = added(std::move(limits));
  if (!total) return combined(e);
  // A bounded term without a limit leaves a finite sum without one.
  if (bounded && !is_signed_infinity(*total)) return std::nullopt;
  return total;
}

// ∞ − ∞: by the leading power of t where every term is c·t^r; else over a
// common denominator, else with the least power of t taken out of the sum
// (t^(−1/2)·(√(1+t) − 1)).
Limit LimitFromAbove::combined(const Expression& e) {
  if (const Expression factored = leading_power_outside(e); factored != e) return of(factored);
  const RationalForm f = over_common_denominator(e);
  if (!is_one(f.denominator)) return quotient(f.numerator, f.denominator);
  if (auto factored = least_power_outside(e, t_); factored && *factored != e) return of(*factored);
  return std::nullopt;
}

Limit LimitFromAbove::product(const Expression& e) {
  SeparatedFactors parts = separate_rational_factors(e.operands());
  move_vanishing_exponentials(parts);
  if (!parts.denominator.empty())
    return quotient(simplified_product(std::move(parts.numerator)), simplified_product(std::move(parts.denominator)));
  std::vector<Expression> zeros, infinities, finite;
  bool bounded = false;
  for (const Expression& factor : e.operands()) {
    Limit l = of(factor);
    if (!l && is_bounded(factor, t_)) {
      bounded = true;
      continue;
    }
    if (!l) return std::nullopt;
    if (is_signed_infinity(*l)) {
      infinities.push_back(factor);
    } else if (test_zero(*l) == ZeroTest::Zero) {
      zeros.push_back(factor);
    }
    finite.push_back(std::move(*l));
  }
  // A bounded factor without a limit times factors that tend to 0.
  if (bounded) return !zeros.empty() && infinities.empty() ? Limit(Expression::integer(0)) : std::nullopt;
  if (zeros.empty() || infinities.empty()) {
    Expression value = Expression::integer(1);
    for (const Expression& l : finite) {
      Limit next = times(value, l);
      if (!next) return std::nullopt;
      value = std::move(*next);
    }
    return value;
  }
  // 0·∞: the zero and infinite factors as one quotient, the others apart.
  Limit rest = Expression::integer(1);
  for (const Expression& factor : e.operands()) {
    bool grouped = false;
    for (const Expression& g : zeros) grouped = grouped || g == factor;
    for (const Expression& g : infinities) grouped = grouped || g == factor;
    if (grouped) continue;
    Limit l = of(factor);
    if (!l || !rest) return std::nullopt;
    rest = times(*rest, *l);
  }
  Limit grouped = zero_times_infinity(simplified_product(zeros), simplified_product(infinities));
  if (!grouped || !rest) return std::nullopt;
  return times(*grouped, *rest);
}

// exp(g) with g → −∞ changes sides as exp(−g): L'Hôpital's rule then
// differentiates a growing exponential, whose derivative keeps its shape,
// instead of a vanishing one whose derivatives pile up powers of t.
void LimitFromAbove::move_vanishing_exponentials(SeparatedFactors& parts) {
  auto vanishing = [&](const Expression& f) {
    if (!f.is_function("exp") || f.function_args().size() != 1) return false;
    const Limit l = of(f.function_args()[0]);
    return l && is_signed_infinity(*l) && *numeric_sign(*l) < 0;
  };
  auto flipped = [](const Expression& f) { return called("exp", Expression::neg(f.function_args()[0])); };
  std::vector<Expression> numerator, denominator;
  for (const Expression& f : parts.numerator) {
    if (vanishing(f)) {
      denominator.push_back(flipped(f));
    } else {
      numerator.push_back(f);
    }
  }
  for (const Expression& f : parts.denominator) {
    if (vanishing(f)) {
      numerator.push_back(flipped(f));
    } else {
      denominator.push_back(f);
    }
  }
  parts = {std::move(numerator), std::move(denominator)};
}

// Z·I with Z → 0 and I → ±∞, as the quotient I/(1/Z) or Z/(1/I).
Limit LimitFromAbove::zero_times_infinity(const Expression& zeros, const Expression& infinities) {
  return halves([&] { return quotient(infinities, reciprocal(zeros)); },
                [&] { return quotient(zeros, reciprocal(infinities)); });
}

// Two ways to one limit: the first may spend three quarters of the budget
// of differentiations, the second what is left. A form that L'Hôpital's rule
// makes worse (exp(−1/t)/t² grows a factor each round) would otherwise
// exhaust it for both.
Limit LimitFromAbove::halves(const std::function<Limit()>& first, const std::function<Limit()>& second) {
  const std::uint32_t budget = differentiations_;
  const std::uint32_t share = budget - budget / 4;
  differentiations_ = share;
  Limit l = first();
  const std::uint32_t spent = share - differentiations_;
  differentiations_ = budget - spent;
  if (l) return l;
  return second();
}

Expression LimitFromAbove::reciprocal(const Expression& e) { return simplify_power(e, Expression::integer(-1)).simplify(); }

Limit LimitFromAbove::quotient(const Expression& numerator, const Expression& denominator) {
  Nesting nesting(recursion_);
  if (nesting.too_deep()) return std::nullopt;
  const Limit n = of(numerator);
  const Limit d = of(denominator);
  if (!n && d && is_signed_infinity(*d) && is_bounded(numerator, t_)) return Expression::integer(0);
  if (!n || !d) return std::nullopt;
  if (is_signed_infinity(*d)) {
    if (!is_signed_infinity(*n)) return Expression::integer(0);
    return indeterminate(numerator, denominator);
  }
  const ZeroTest d_zero = test_zero(*d);
  if (d_zero == ZeroTest::Open) return std::nullopt;
  if (d_zero == ZeroTest::Nonzero) {
    if (!is_signed_infinity(*n)) return divided(*n, *d);
    return times(*n, divided(Expression::integer(1), *d));
  }
  // The denominator tends to 0.
  if (!is_signed_infinity(*n)) {
    const ZeroTest n_zero = test_zero(*n);
    if (n_zero == ZeroTest::Zero) return indeterminate(numerator, denominator);
    if (n_zero == ZeroTest::Open) return std::nullopt;
  }
  const auto n_sign = numeric_sign(*n);
  const auto d_sign = side_of_zero(denominator);
  if (!n_sign || !d_sign || *n_sign == 0 || *d_sign == 0) return std::nullopt;
  return signed_infinity(*n_sign * *d_sign);
}

// A sum of terms c·t^r as t^m·(…) with m the least r < 0; e itself else.
Expression LimitFromAbove::leading_power_outside(const Expression& e) const {
  if (!is_power_sum(e, t_)) return e;
  return least_power_outside(e, t_).value_or(e);
}

// 0/0 or ∞/∞: power sums with their leading powers taken out, so that the
// powers cancel; for ∞/∞ term by term where each term over the denominator
// has a limit (2/t + sin(1/t) over 2/t); with absolute values of a known sign
// resolved; else L'Hôpital's rule on n/d, and on (1/d)/(1/n).
Limit LimitFromAbove::indeterminate(const Expression& numerator, const Expression& denominator) {
  const Expression leading_numerator = leading_power_outside(numerator);
  const Expression leading_denominator = leading_power_outside(denominator);
  if (leading_numerator != numerator || leading_denominator != denominator) {
    if (Limit l = of(divided_apart(leading_numerator, leading_denominator))) return l;
  }
  const Limit d = of(denominator);
  if (numerator.is_add() && d && is_signed_infinity(*d)) {
    if (Limit l = termwise(numerator, denominator)) return l;
  }
  const Expression plain_numerator = without_absolute_values(numerator);
  const Expression plain_denominator = without_absolute_values(denominator);
  if (plain_numerator != numerator || plain_denominator != denominator)
    return quotient(plain_numerator, plain_denominator);
  return halves([&] { return lhopital(numerator, denominator); },
                [&] { return lhopital(reciprocal(denominator), reciprocal(numerator)); });
}

// Σ nᵢ/d as the sum of the limits of the nᵢ/d, when each has one.
Limit LimitFromAbove::termwise(const Expression& numerator, const Expression& denominator) {
  std::vector<Expression> limits;
  for (const Expression& term : numerator.operands()) {
    Limit l = of(divided_apart(term, denominator));
    if (!l) return std::nullopt;
    limits.push_back(std::move(*l));
  }
  return added(std::move(limits));
}

// e with abs(u) as ±u and sign(u) as ±1 wherever u keeps a known sign near
// the point; e itself where nothing changes.
Expression LimitFromAbove::without_absolute_values(const Expression& e) {
  if (e.count_variable_occurrences(t_) == 0 || e.depth() > kMaxLimitRecursion) return e;
  bool changed = false;
  auto rewrite = [&](const Expression& m) {
    Expression r = without_absolute_values(m);
    changed = changed || r != m;
    return r;
  };
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul: {
      Expression r = rebuild_sum_or_product(e, rewrite);
      return changed ? r : e;
    }
    case ExprKind::Pow: {
      Expression base = rewrite(e.base()), exponent = rewrite(e.exponent());
      return changed ? Expression::pow(std::move(base), std::move(exponent)) : e;
    }
    case ExprKind::Function: break;
    default: return e;
  }
  if ((e.is_function("abs") || e.is_function("sign")) && e.function_args().size() == 1) {
    const Expression u = rewrite(e.function_args()[0]);
    const auto s = sign_near(u);
    if (s && *s != 0) return e.is_function("abs") ? Expression::mul(Expression::integer(*s), u) : Expression::integer(*s);
    // The argument is rewritten once, also where its sign stays unknown.
    return changed ? Expression::function(e.function_name(), {u}).simplify() : e;
  }
  Expression r = rebuild_call(e, rewrite);
  return changed ? r.simplify() : e;
}

Limit LimitFromAbove::lhopital(const Expression& numerator, const Expression& denominator) {
  auto dn = derivative_within_budget(numerator);
  if (!dn) return std::nullopt;
  auto dd = derivative_within_budget(denominator);
  if (!dd) return std::nullopt;
  // Multiplied out, a quotient such as (−2/t + 2t/(1 + t²))·(−t) shows its
  // cancellations; another one (√(1+t) + t/(2√(1+t)) − 1)/(2t) would split
  // into terms that grow.
  const Expression ratio = cancelled(*dn, *dd);
  return halves([&] { return of(ratio); },
                [&]() -> Limit {
                  if (unshared_node_count(ratio, kMaxExpandedQuotientNodes) >= kMaxExpandedQuotientNodes)
                    return std::nullopt;
                  const Expression expanded = expand(ratio).simplify();
                  if (expanded == ratio || unshared_node_count(expanded, kMaxLimitTreeNodes) >= kMaxLimitTreeNodes)
                    return std::nullopt;
                  return of(expanded);
                });
}

std::optional<Expression> LimitFromAbove::derivative_within_budget(const Expression& e) {
  if (differentiations_ == 0) return std::nullopt;
  --differentiations_;
  Expression d = derivative(e, t_).simplify();
  if (unshared_node_count(d, kMaxLimitTreeNodes) >= kMaxLimitTreeNodes) return std::nullopt;
  return d;
}

Limit LimitFromAbove::power(const Expression& e) {
  const Expression& base = e.base();
  const Expression& exponent = e.exponent();
  if (exponent.count_variable_occurrences(t_) == 0) return constant_exponent(base, exponent);
  const Limit b = of(base);
  const Limit c = of(exponent);
  if (b && c && !is_signed_infinity(*b) && !is_signed_infinity(*c)) {
    const auto sign = numeric_sign(*b);
    if (sign && *sign > 0) return simplify_power(*b, *c).simplify();
  }
  return through_logarithm(base, exponent);
}

Limit LimitFromAbove::constant_exponent(const Expression& base, const Expression& exponent) {
  const Limit b = of(base);
  if (!b) return std::nullopt;
  const bool integral = exponent.is_integer() || exponent.is_big_integer();
  const std::optional<int> exponent_sign =
      exponent.is_number() && !exponent.is_float() ? std::optional<int>(exponent.number().sign()) : numeric_sign(exponent);
  if (is_signed_infinity(*b)) {
    if (!exponent_sign || *exponent_sign == 0) return std::nullopt;
    if (*exponent_sign < 0) return Expression::integer(0);
    const int base_sign = *numeric_sign(*b);
    if (base_sign > 0) return Expression::infinity();
    if (!exponent.is_integer()) return std::nullopt;
    return signed_infinity(exponent.integer_value() % 2 == 0 ? 1 : -1);
  }
  switch (test_zero(*b)) {
    case ZeroTest::Nonzero: return simplify_power(*b, exponent).simplify();
    case ZeroTest::Open: return std::nullopt;
    case ZeroTest::Zero: break;
  }
  // A base tending to 0: |b|^c tends to 0 for c > 0 and grows for c < 0.
  if (!exponent_sign || *exponent_sign == 0) return std::nullopt;
  if (*exponent_sign > 0) return Expression::integer(0);
  const auto side = side_of_zero(base);
  if (!side || *side == 0) return std::nullopt;
  if (*side > 0) return Expression::infinity();
  if (!integral || !exponent.is_integer()) return std::nullopt;
  return signed_infinity(exponent.integer_value() % 2 == 0 ? 1 : -1);
}

// b^c = exp(c·ln b) for a base that stays positive: the forms 1^∞, 0^0
// and ∞^0 become a product of a limit.
Limit LimitFromAbove::through_logarithm(const Expression& base, const Expression& exponent) {
  const auto base_sign = sign_near(base);
  if (!base_sign || *base_sign <= 0) return std::nullopt;
  const Limit l = of(simplify_multiplication(std::vector{exponent, called("ln", base)}).simplify());
  if (!l) return std::nullopt;
  if (!is_signed_infinity(*l)) return simplify_power(Expression::e(), *l).simplify();
  return *numeric_sign(*l) > 0 ? Expression::infinity() : Expression::integer(0);
}

Limit LimitFromAbove::call(const Expression& e) {
  const auto args = e.function_args();
  if (args.size() != 1) return std::nullopt;
  const Expression& u = args[0];
  const std::string_view name = e.function_name();
  // The reciprocal circular functions: away from their poles the call at
  // the limit of its argument, as the simplifier writes it, where that
  // form can be told from zero; else the quotient of sine and cosine,
  // whose exact values show a zero.
  if (name == "tan" || name == "cot" || name == "sec" || name == "csc") {
    const bool over_cosine = name == "tan" || name == "sec";
    const Expression denominator = called(over_cosine ? "cos" : "sin", u);
    if (const Limit d = of(denominator); d && !is_signed_infinity(*d) && test_zero(*d) == ZeroTest::Nonzero) {
      const Limit l = of(u);
      if (l && !is_signed_infinity(*l)) {
        Expression written = called(name, *l);
        if (test_zero(written) != ZeroTest::Open) return written;
      }
    }
    const Expression numerator =
        name == "tan" ? called("sin", u) : name == "cot" ? called("cos", u) : Expression::integer(1);
    return quotient(numerator, denominator);
  }
  const Limit l = of(u);
  if (!l) return std::nullopt;
  if (name == "sqrt") {
    if (!is_signed_infinity(*l) && test_zero(*l) == ZeroTest::Nonzero) return called(name, *l);
    return constant_exponent(u, Expression::rational(1, 2));
  }
  if (is_signed_infinity(*l)) {
    const int s = *numeric_sign(*l);
    if (name == "exp") return s > 0 ? Expression::infinity() : Expression::integer(0);
    if ((name == "ln" || name == "log") && s > 0) return Expression::infinity();
    if (name == "arctan") return divided(simplify_multiplication(std::vector{Expression::integer(s), Expression::pi()}), Expression::integer(2));
    if (name == "tanh") return Expression::integer(s);
    if (name == "sinh") return *l;
    if (name == "cosh" || name == "abs") return Expression::infinity();
    return std::nullopt;
  }
  static constexpr std::string_view kContinuous[] = {"exp", "sin", "cos", "arctan", "sinh", "cosh", "tanh", "abs"};
  // At a rational multiple of π the limit is the call as the simplifier
  // writes it; the reduced sine stands in only where that form cannot be
  // told from zero (a multiple of π/2 the simplifier keeps), so that a
  // pole of tan or sec is still seen.
  if (auto exact = circular_value(name, *l)) {
    Expression written = called(name, *l);
    return test_zero(written) == ZeroTest::Open ? *exact : written;
  }
  for (std::string_view c : kContinuous) {
    if (name == c) return called(name, *l);
  }
  if (name == "ln" || name == "log") {
    switch (test_zero(*l)) {
      case ZeroTest::Nonzero: return called(name, *l);
      case ZeroTest::Open: return std::nullopt;
      case ZeroTest::Zero: {
        const auto side = side_of_zero(u);
        if (side && *side > 0) return signed_infinity(-1);
        return std::nullopt;
      }
    }
  }
  if (name == "arcsin" || name == "arccos") {
    auto lower = numeric_sign(simplify_addition(std::vector{*l, Expression::integer(1)}).simplify());
    auto upper = numeric_sign(simplify_addition(std::vector{Expression::integer(1), Expression::neg(*l)}).simplify());
    if (lower && upper && *lower >= 0 && *upper >= 0) return called(name, *l);
    return std::nullopt;
  }
  if (name == "floor" || name == "ceil" || name == "sign") return step_function(e, u, *l);
  return std::nullopt;
}

// floor, ceil and sign are continuous away from their jumps; at a jump the
// side from which the argument arrives picks the value.
Limit LimitFromAbove::step_function(const Expression& e, const Expression& argument, const Expression& at) {
  const std::string_view name = e.function_name();
  if (name == "sign") {
    switch (test_zero(at)) {
      case ZeroTest::Nonzero: return called(name, at);
      case ZeroTest::Open: return std::nullopt;
      case ZeroTest::Zero: {
        const auto side = side_of_zero(argument);
        if (!side || *side == 0) return std::nullopt;
        return Expression::integer(*side);
      }
    }
  }
  if (!at.is_number() || at.is_float()) return std::nullopt;
  if (!at.is_integer() && !at.is_big_integer()) return called(name, at);
  const auto side = side_of_zero(simplify_addition(std::vector{argument, Expression::neg(at)}).simplify());
  if (!side || *side == 0) return std::nullopt;
  const bool from_above = *side > 0;
  if (name == "floor") return from_above ? at : simplify_addition(std::vector{at, Expression::integer(-1)});
  return from_above ? simplify_addition(std::vector{at, Expression::integer(1)}) : at;
}

std::optional<int> LimitFromAbove::sign_near(const Expression& e) {
  const Limit l = of(e);
  if (!l) return std::nullopt;
  if (is_signed_infinity(*l)) return numeric_sign(*l);
  switch (test_zero(*l)) {
    case ZeroTest::Nonzero: {
      const auto s = numeric_sign(*l);
      if (s && *s != 0) return s;
      return std::nullopt;
    }
    case ZeroTest::Open: return std::nullopt;
    case ZeroTest::Zero: return side_of_zero(e);
  }
  return std::nullopt;
}

// For e → 0: e(t) = e′(ξ)·t with 0 < ξ < t, so e has the sign e′ keeps
// near 0, which is the sign of its limit when that is not 0, and else the
// sign read the same way one derivative further.
std::optional<int> LimitFromAbove::side_of_zero(const Expression& e) {
  Nesting nesting(recursion_);
  if (nesting.too_deep()) return std::nullopt;
  if (e.is_symbol(t_) || e.is_function("exp")) return 1;
  if (e.count_variable_occurrences(t_) == 0) return std::nullopt;
  if (e.is_mul()) {
    int sign = 1;
    for (const Expression& factor : e.operands()) {
      const auto s = sign_near(factor);
      if (!s || *s == 0) return std::nullopt;
      sign *= *s;
    }
    return sign;
  }
  if (e.is_add()) {
    // A sum of quotients: the signs of one numerator and one denominator.
    const RationalForm f = over_common_denominator(e);
    if (!is_one(f.denominator)) {
      const auto n = sign_near(f.numerator), d = sign_near(f.denominator);
      if (!n || !d) return std::nullopt;
      return *n * *d;
    }
  }
  if (e.is_pow() && e.exponent().is_integer()) {
    const auto s = sign_near(e.base());
    if (!s || *s == 0) return std::nullopt;
    return e.exponent().integer_value() % 2 == 0 ? 1 : *s;
  }
  const auto d = derivative_within_budget(e);
  if (!d) return std::nullopt;
  return sign_near(*d);
}

}  // namespace quorvane::calculus
