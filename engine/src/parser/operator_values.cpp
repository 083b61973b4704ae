#include "parser/operator_values.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline parser {

namespace {

constexpr std::int64_t kMinInteger = std::numeric_limits<std::int64_t>::min();

thread_local bool t_canonical_constructors_only = false;

// The operand as the canonical constructors read it when that is a settled
// factor: the operand itself, or the simplification of a call written in
// the formula (which they simplify first). None otherwise.
std::optional<Expression> as_settled_factor(const Expression& e) {
  if (t_canonical_constructors_only) return std::nullopt;
  if (is_settled_factor(e)) return e;
  if (e.is_function() && !e.known_simplified() && e.depth() < kMaxExpressionDepth) {
    Expression simplified = e.simplify();
    if (is_settled_factor(simplified)) return simplified;
  }
  return std::nullopt;
}

// An Integer divisor whose reciprocal is a Rational: other than 0, 1, -1.
bool rational_divisor(const Expression& d) {
  return d.is_integer() && d.integer_value() != 0 && d.integer_value() != 1 && d.integer_value() != -1;
}

// The canonical product of a coefficient and a settled factor: the two in
// this order, marked as their own simplification (simplifying the product
// again changes nothing).
Expression coefficient_times(Expression coefficient, Expression factor) {
  Expression product = Expression::raw_mul({std::move(coefficient), std::move(factor)});
  product.mark_simplified();
  return product;
}

// -c for the coefficient c of a canonical product, as the product of -1
// and c gathers it: an Integer (none for -(-1) = 1, which leaves no
// coefficient), or a Rational that stays one. Not given (the outer none)
// for other numbers.
std::optional<std::optional<Expression>> negated_coefficient(const Expression& c) {
  if (c.is_integer() && c.integer_value() != kMinInteger) {
    if (c.integer_value() == -1) return std::optional<Expression>();
    return std::optional<Expression>(Expression::integer(-c.integer_value()));
  }
  if (c.is_rational()) {
    std::optional<mpq_class> q = canonical_rational(c);
    if (!q || q->get_den() == 1) return std::nullopt;
    return std::optional<Expression>(Expression::big_rational(-*q));
  }
  return std::nullopt;
}

}  // namespace

bool is_settled_factor(const Expression& e) {
  if (e.is_symbol()) return true;
  if (!e.known_simplified() || e.depth() >= kMaxExpressionDepth) return false;
  return e.is_function() || (e.is_pow() && !e.base().is_number());
}

CanonicalConstructorsOnly::CanonicalConstructorsOnly() noexcept : ScopedThreadFlag(t_canonical_constructors_only) {}
bool CanonicalConstructorsOnly::active() noexcept { return t_canonical_constructors_only; }

// A whole number times a settled factor: the product of the two, or the
// factor alone for 1.
Expression product_value(Expression a, Expression b) {
  const bool number_first = a.is_integer() && a.integer_value() != 0;
  if (number_first || (b.is_integer() && b.integer_value() != 0)) {
    Expression& c = number_first ? a : b;
    if (std::optional<Expression> f = as_settled_factor(number_first ? b : a)) {
      if (c.is_integer(1)) return std::move(*f);
      return coefficient_times(std::move(c), std::move(*f));
    }
  }
  return Expression::mul(std::move(a), std::move(b));
}

Expression negated_value(Expression a) {
  if (t_canonical_constructors_only) return Expression::neg(std::move(a));
  if (a.is_integer() && a.integer_value() != kMinInteger) return Expression::integer(-a.integer_value());
  if (std::optional<Expression> f = as_settled_factor(a)) return coefficient_times(Expression::integer(-1), std::move(*f));
  if (a.is_mul() && a.known_simplified() && a.operands().size() == 2 && is_settled_factor(a.operands()[1])) {
    if (std::optional<std::optional<Expression>> c = negated_coefficient(a.operands()[0])) {
      if (!*c) return a.operands()[1];
      return coefficient_times(std::move(**c), a.operands()[1]);
    }
  }
  return Expression::neg(std::move(a));
}

Expression difference_value(Expression a, Expression b) { return Expression::add(std::move(a), negated_value(std::move(b))); }

// a / n is a times the Rational 1/n; m / n is the exact quotient, an
// Integer when n divides m (n is neither 0 nor -1, so m / n fits).
Expression quotient_value(Expression a, Expression b) {
  if (rational_divisor(b) && !t_canonical_constructors_only) {
    const std::int64_t n = b.integer_value();
    if (a.is_integer()) {
      const std::int64_t m = a.integer_value();
      return m % n == 0 ? Expression::integer(m / n) : Expression::rational(m, n);
    }
    if (std::optional<Expression> f = as_settled_factor(a)) return coefficient_times(Expression::rational(1, n), std::move(*f));
  }
  return Expression::div(std::move(a), std::move(b));
}

// A symbol or a call (other than a square root, whose square is its
// argument) to a whole power other than 0 and 1 stays a power.
Expression power_value(Expression base, Expression exponent) {
  if (exponent.is_integer() && exponent.integer_value() != 0 && exponent.integer_value() != 1) {
    std::optional<Expression> b = as_settled_factor(base);
    if (b && !b->is_pow() && !b->is_function("sqrt")) {
      Expression power = Expression::raw_pow(std::move(*b), std::move(exponent));
      power.mark_simplified();
      return power;
    }
  }
  return Expression::pow(std::move(base), std::move(exponent));
}

}  // namespace quorvane::parser
