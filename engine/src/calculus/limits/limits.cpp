#include "calculus/limits/limits.hpp"

#include <optional>
#include <vector>

#include <gmpxx.h>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/limits/signs.hpp"
#include "calculus/point_substitution.hpp"
#include "core/zero_one.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane {
namespace {

Expression integer(std::int64_t v) { return Expression::integer(v); }

Expression unevaluated(const Expression& e, const Symbol& x, const Expression& a) {
  return Expression::function("limit", {e, Expression::symbol(x), a});
}

Expression quotient(const Expression& n, const Expression& d) {
  return simplify_multiplication(std::vector{n, simplify_power(d, integer(-1))});
}

// ±∞ for a sign, −∞ formed as the canonical −1·Infinity.
Expression signed_infinity(int sign) { return sign > 0 ? Expression::infinity() : negative_infinity_product(); }

// The limit of value / D at a, where D vanishes at a and value does not:
// ±∞ when D keeps one sign on both sides of a (its first derivative that
// does not vanish there has even order), else undecided.
std::optional<Expression> pole_limit(const Expression& value, const Expression& denominator, const Symbol& x,
                                     const Expression& a) {
  const std::optional<int> value_sign = numeric_sign(value);
  if (!value_sign) return std::nullopt;
  Expression current = denominator;
  for (std::uint32_t order = 1; order <= 2 * kMaxLhopitalRounds; ++order) {
    current = derivative(current, x).simplify();
    Expression at = LimitMethods::substitute_and_evaluate(current, x, a);
    if (is_zero(at)) continue;
    if (order % 2 == 1) return std::nullopt;  // the sign changes across a
    const std::optional<int> side_sign = numeric_sign(at);
    if (!side_sign) return std::nullopt;
    return signed_infinity(*value_sign * *side_sign);
  }
  return std::nullopt;
}

// Limits at +∞ along one chain of calls: every application of L'Hôpital's
// rule draws on one budget, so mutual recursion always ends.
class InfinityLimit {
 public:
  explicit InfinityLimit(const Symbol& x) : x_(x) {}

  Expression of(const Expression& e) {
    switch (e.kind()) {
      case ExprKind::Number:
      case ExprKind::Constant: return e;
      case ExprKind::Symbol: return e.symbol() == x_ ? Expression::infinity() : undecided(e);
      case ExprKind::Add: return sum(e);
      case ExprKind::Mul: return product(e);
      case ExprKind::Pow: return power(e);
      case ExprKind::Function: return call(e);
      default: return undecided(e);
    }
  }

  Expression quotient_limit(const Expression& numerator, const Expression& denominator) {
    const Expression n = of(numerator);
    const Expression d = of(denominator);
    if (!is_decided(n) || !is_decided(d)) return undecided(quotient(numerator, denominator));
    const bool n_infinite = is_signed_infinity(n), d_infinite = is_signed_infinity(d);
    if ((n_infinite && d_infinite) || (is_zero(n) && is_zero(d))) {
      // The canonical quotient may cancel to a polynomial (x⁻¹/x⁻² is x).
      Expression q = quotient(numerator, denominator).simplify();
      if (auto leading = leading_term(q, x_)) return polynomial(*leading, q);
      return lhopital(numerator, denominator);
    }
    if (d_infinite) return integer(0);
    if (is_zero(d)) {
      auto n_sign = numeric_sign(n);
      auto d_sign = sign_for_large(denominator, x_);
      if (n_sign && d_sign) return signed_infinity(*n_sign * *d_sign);
      return undecided(quotient(numerator, denominator));
    }
    if (n_infinite) {
      auto n_sign = numeric_sign(n), d_sign = numeric_sign(d);
      if (n_sign && d_sign) return signed_infinity(*n_sign * *d_sign);
      return undecided(quotient(numerator, denominator));
    }
    return quotient(n, d).simplify();
  }

  Expression lhopital(const Expression& numerator, const Expression& denominator) {
    if (budget_ == 0) return undecided(quotient(numerator, denominator));
    --budget_;
    return quotient_limit(derivative(numerator, x_), derivative(denominator, x_));
  }

 private:
  Expression undecided(const Expression& e) const { return unevaluated(e, x_, Expression::infinity()); }

  // A polynomial with numeric coefficients: its constant, or ±∞ by the sign
  // of its leading coefficient.
  Expression polynomial(const LeadingTerm& leading, const Expression& e) const {
    if (leading.degree == 0) return leading.coefficient;
    auto sign = numeric_sign(leading.coefficient);
    return sign ? signed_infinity(*sign) : undecided(e);
  }

  // A polynomial by its leading term; otherwise the sum of the terms'
  // limits when each is decided and no two infinities of opposite sign
  // meet.
  Expression sum(const Expression& e) {
    if (e.count_variable_occurrences(x_) == 0) return e;
    if (auto leading = leading_term(e, x_)) return polynomial(*leading, e);
    std::vector<Expression> limits;
    int infinity_sign = 0;
    for (const Expression& t : e.operands()) {
      Expression l = of(t);
      if (!is_decided(l)) return undecided(e);
      if (is_signed_infinity(l)) {
        const int s = *numeric_sign(l);
        if (infinity_sign == -s) return undecided(e);
        infinity_sign = s;
      }
      limits.push_back(std::move(l));
    }
    if (infinity_sign != 0) return signed_infinity(infinity_sign);
    return simplify_addition(limits).simplify();
  }

  Expression product(const Expression& e) {
    std::vector<Expression> numerator, denominator;
    for (const Expression& f : e.operands()) {
      if (f.is_pow() && f.exponent().is_integer(-1)) {
        denominator.push_back(f.base());
      } else {
        numerator.push_back(f);
      }
    }
    if (denominator.empty()) return plain_product(e);
    const Expression n = numerator.empty() ? integer(1) : numerator.size() == 1 ? numerator[0] : Expression::mul(numerator);
    const Expression d = denominator.size() == 1 ? denominator[0] : simplify_multiplication(denominator);
    auto p = leading_term(n, x_), q = leading_term(d, x_);
    if (p && q) {
      if (p->degree < q->degree) return integer(0);
      Expression ratio = quotient(p->coefficient, q->coefficient).simplify();
      if (p->degree == q->degree) return ratio;
      auto sign = numeric_sign(ratio);
      return sign ? signed_infinity(*sign) : undecided(e);
    }
    return quotient_limit(n, d);
  }

  // A product without a reciprocal factor: its polynomial reading, else
  // the product of the factors' limits when each is decided and no zero
  // meets an infinity.
  Expression plain_product(const Expression& e) {
    if (auto leading = leading_term(e, x_)) return polynomial(*leading, e);
    std::vector<Expression> limits;
    int sign = 1;
    bool infinite = false, zero = false;
    for (const Expression& f : e.operands()) {
      Expression l = of(f);
      if (!is_decided(l)) return undecided(e);
      if (is_signed_infinity(l)) {
        infinite = true;
      } else if (is_zero(l)) {
        zero = true;
      }
      auto s = numeric_sign(l);
      if (s) sign *= *s;
      if (!s && !zero) sign = 0;
      limits.push_back(std::move(l));
    }
    if (infinite && zero) return undecided(e);
    if (infinite) return sign == 0 ? undecided(e) : signed_infinity(sign);
    return simplify_multiplication(limits).simplify();
  }

  Expression power(const Expression& e) {
    const Expression& base = e.base();
    const Expression& exponent = e.exponent();
    if (exponent.count_variable_occurrences(x_) > 0) {
      // b^c with b → 1: exp of the limit of c·(b − 1).
      if (is_one(of(base))) {
        Expression excess = Expression::add(base, integer(-1));
        Expression l = of(simplify_multiplication(std::vector{exponent, excess}).simplify());
        if (!is_decided(l)) return undecided(e);
        if (l.is_constant(MathConstant::Infinity)) return Expression::infinity();
        if (is_signed_infinity(l)) return integer(0);
        return simplify_power(Expression::e(), l);
      }
      return undecided(e);
    }
    if (base.is_symbol(x_) && exponent.is_number()) {
      const int sign = exponent.number().sign();
      if (sign > 0) return Expression::infinity();
      if (sign < 0) return integer(0);
    }
    return undecided(e);
  }

  Expression call(const Expression& e) {
    const auto args = e.function_args();
    if (args.size() == 1 && args[0].is_symbol(x_) && (e.is_function("ln") || e.is_function("log")))
      return Expression::infinity();
    return undecided(e);
  }

  const Symbol& x_;
  std::uint32_t budget_ = kMaxLhopitalRounds;
};

}  // namespace

Expression negative_infinity_product() {
  return simplify_multiplication(std::vector{integer(-1), Expression::infinity()});
}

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
  const Expression n = substitute_and_evaluate(numerator, x, a);
  const Expression d = substitute_and_evaluate(denominator, x, a);
  if (!is_zero(d)) return quotient(n, d).simplify();
  if (is_zero(n)) return lhopital_rule_recursive(numerator, denominator, x, a, 0);
  if (auto pole = pole_limit(n, denominator, x, a)) return *pole;
  return unevaluated(quotient(numerator, denominator), x, a);
}

Expression LimitMethods::lhopital_rule_recursive(const Expression& numerator, const Expression& denominator,
                                                 const Symbol& x, const Expression& a, std::uint32_t depth) {
  Expression top = numerator, bottom = denominator;
  for (; depth < kMaxLhopitalRounds; ++depth) {
    Expression dn = derivative(top, x);
    Expression dd = derivative(bottom, x);
    const Expression n = substitute_and_evaluate(dn, x, a);
    const Expression d = substitute_and_evaluate(dd, x, a);
    if (!is_zero(d)) return quotient(n, d).simplify();
    if (!is_zero(n)) {
      if (auto pole = pole_limit(n, dd, x, a)) return *pole;
      return unevaluated(quotient(dn, dd), x, a);
    }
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
        return integer(1);
    }
  }
  return unevaluated(e, x, a);
}

Expression LimitMethods::rational_limit_at_infinity(const Expression& numerator, const Expression& denominator,
                                                    const Symbol& x) {
  return InfinityLimit(x).quotient_limit(numerator, denominator);
}

Expression LimitMethods::lhopital_rule_at_infinity(const Expression& numerator, const Expression& denominator,
                                                   const Symbol& x) {
  return InfinityLimit(x).lhopital(numerator, denominator);
}

bool LimitMethods::is_infinite(const Expression& e) { return e.is_constant(MathConstant::Infinity); }

Expression limit_at_point(const Expression& e, const Symbol& x, const Expression& a) {
  if (e.is_mul() && e.operands().size() == 2) {
    for (std::size_t s : {1u, 0u}) {
      const Expression& f = e.operands()[s];
      if (!f.is_pow() || !f.exponent().is_integer() || f.exponent().integer_value() >= 0) continue;
      const mpz_class lowered = -mpz_class(std::to_string(f.exponent().integer_value()));
      Expression d = Expression::pow(f.base(), Expression::big_integer(lowered));
      return LimitMethods::rational_limit(e.operands()[1 - s], d, x, a);
    }
  }
  if (e.is_pow() && e.exponent().is_integer() && e.exponent().integer_value() < 0) {
    const mpz_class lowered = -mpz_class(std::to_string(e.exponent().integer_value()));
    return LimitMethods::rational_limit(integer(1), Expression::pow(e.base(), Expression::big_integer(lowered)), x, a);
  }
  if (LimitMethods::is_indeterminate_form(e, x, a)) {
    if (e.is_mul() || e.is_function()) return LimitMethods::trigonometric_limit(e, x, a);
    return unevaluated(e, x, a);
  }
  return LimitMethods::substitute_and_evaluate(e, x, a);
}

Expression limit_at_infinity(const Expression& e, const Symbol& x) { return InfinityLimit(x).of(e); }

Expression limit_at_negative_infinity(const Expression& e, const Symbol& x) {
  return unevaluated(e, x, negative_infinity_product());
}

Expression limit_directed(const Expression& e, const Symbol& x, const Expression& a, LimitDirection direction) {
  static constexpr const char* kNames[] = {"both", "left", "right"};
  return Expression::function(
      "limit_directed", {e, Expression::symbol(x), a, Expression::symbol(kNames[static_cast<int>(direction)])});
}

}  // namespace quorvane
