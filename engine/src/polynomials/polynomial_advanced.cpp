/*
 * Two recursive walks over expression trees carry the work here. One swaps a symbol for a value
 * and serves substitution, evaluation and composition; the other turns integers into polynomials
 * in a symbol by reading their digits in a base. Public functions enter both through
 * walk_on_fitting_stack, since the recursion goes as deep as the expression. Evaluation and the
 * arithmetic helpers simplify their results, while substitute_var returns the rebuilt tree without
 * a simplify call.
 */
#include "polynomials/polynomial_advanced.hpp"

#include <vector>

#include "core/deep_walk.hpp"

namespace quorvane::inline polynomials {

namespace {

// e with `value` in place of x through sums, products, powers and function
// arguments, rebuilt through the canonical constructors; other nodes are
// kept as they are.
Expression replace_walk(const Expression& e, const Symbol& x, const Expression& value) {
  auto each = [&](std::span<const Expression> items) {
    std::vector<Expression> out;
    out.reserve(items.size());
    for (const Expression& item : items) out.push_back(replace_walk(item, x, value));
    return out;
  };
  switch (e.kind()) {
    // The inserted value is not walked again, so a value that itself contains x is safe from
    // endless replacement: x^2 with x + 1 for x gives (x + 1)^2.
    case ExprKind::Symbol: return e.symbol() == x ? value : e;
    case ExprKind::Add: return Expression::add(each(e.operands()));
    case ExprKind::Mul: return Expression::mul(each(e.operands()));
    case ExprKind::Pow: return Expression::pow(replace_walk(e.base(), x, value), replace_walk(e.exponent(), x, value));
    case ExprKind::Function: return Expression::function(e.function_name(), each(e.function_args()));
    default: return e;
  }
}

Expression replace(const Expression& e, const Symbol& x, const Expression& value) {
  return walk_on_fitting_stack(e, [&] { return replace_walk(e, x, value); });
}

// The balanced digits of d in base a (a >= 2), lowest first. The step
// (d - digit) / a is formed in 128 bits, so integers near ±2^63 are exact.
std::vector<std::int64_t> balanced_digits(std::int64_t d, std::int64_t a) {
  std::vector<std::int64_t> digits;
  const std::int64_t h = a / 2;
  while (d != 0) {
    // A remainder above half the base becomes negative and carries one into the next digit. For d
    // = 8, a = 5: r = 3 exceeds 2, so the digit is -2 and d becomes 2, then the digit 2 ends it,
    // and -2 + 2·5 = 8.
    const std::int64_t r = d % a;
    const std::int64_t digit = r > h ? r - a : r;
    digits.push_back(digit);
    d = static_cast<std::int64_t>((static_cast<__int128>(d) - digit) / a);
  }
  return digits;
}

// Writes the digits as a sum in x, lowest power first, leaving out zero digits and factors of one:
// 8 in base 5 gives -2 + 2x, and 25 gives x^2.
Expression digits_polynomial(std::int64_t d, std::int64_t a, const Symbol& x) {
  std::vector<Expression> terms;
  const std::vector<std::int64_t> digits = balanced_digits(d, a);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::int64_t c = digits[i];
    if (c == 0) continue;
    if (i == 0) {
      terms.push_back(Expression::integer(c));
      continue;
    }
    const Expression power = i == 1 ? Expression::symbol(x)
                                    : Expression::pow(Expression::symbol(x), Expression::integer(static_cast<std::int64_t>(i)));
    terms.push_back(c == 1 ? power : Expression::mul({Expression::integer(c), power}));
  }
  // Zero has no digits at all, so an empty list stands for the integer 0.
  if (terms.empty()) return Expression::integer(0);
  if (terms.size() == 1) return terms[0];
  return Expression::add(std::move(terms));
}

// Works from the leaves up, so each sum or product is simplified after its integers have become
// polynomials. Powers are returned whole, which keeps an integer exponent from being rewritten as
// digits.
Expression interpolate_walk(const Expression& e, std::int64_t a, const Symbol& x) {
  auto each = [&](std::span<const Expression> items) {
    std::vector<Expression> out;
    for (const Expression& item : items) out.push_back(interpolate_walk(item, a, x));
    return out;
  };
  switch (e.kind()) {
    case ExprKind::Add: return Expression::add(each(e.operands())).simplify();
    case ExprKind::Mul: return Expression::mul(each(e.operands())).simplify();
    case ExprKind::Number: return e.is_integer() ? digits_polynomial(e.integer_value(), a, x) : e;
    default: return e;
  }
}

}  // namespace

Expression substitute_var(const Expression& e, const Symbol& x, std::int64_t v) {
  return replace(e, x, Expression::integer(v));
}

std::optional<Expression> polynomial_interpolate(const Expression& e, std::int64_t a, const Symbol& x) {
  if (a < kMinInterpolationBase) return std::nullopt;
  return walk_on_fitting_stack(e, [&] { return interpolate_walk(e, a, x); });
}

namespace polynomial_arithmetic {

Expression evaluate_polynomial(const Expression& p, const Symbol& x, const Expression& v) {
  // Returning early keeps v out of the simplify call below.
  if (p.is_symbol(x)) return v;
  return replace(p, x, v).simplify();
}

Expression add_polynomials(const Expression& a, const Expression& b) { return Expression::add({a, b}).simplify(); }

Expression multiply_polynomials(const Expression& a, const Expression& b) {
  return Expression::mul({a, b}).simplify();
}

Expression compose_polynomials(const Expression& f, const Expression& g, const Symbol& x) {
  return evaluate_polynomial(f, x, g);
}

}  // namespace polynomial_arithmetic

}  // namespace quorvane::polynomials
