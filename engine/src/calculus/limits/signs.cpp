/*
 * Settles the signs and degrees that decide a limit. A sign is read directly from numbers and
 * infinities, and only other values go through numeric evaluation, whose result is then read as a
 * number. What has no sign, or is no polynomial, comes back as nothing instead of a guess.
 */
#include "calculus/limits/signs.hpp"

#include <vector>

#include "core/evaluation/numeric.hpp"
#include "polynomials/poly.hpp"
#include "core/tree_walk.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline calculus {

std::optional<int> numeric_sign(const Expression& value) {
  if (value.is_constant(MathConstant::Infinity)) return 1;
  if (value.is_constant(MathConstant::NegativeInfinity)) return -1;
  if (value.is_number()) {
    // NaN alone differs from itself, and it has no sign.
    if (value.is_float() && value.float_value() != value.float_value()) return std::nullopt;
    return value.number().sign();
  }
  // Only a product c·Infinity gets this far, the lone constants being answered above; its sign is
  // that of c.
  if (is_signed_infinity(value)) return numeric_sign(value.operands()[0]);
  auto evaluated = eval_numeric(value);
  if (!evaluated.ok() || !evaluated.value().is_number()) return std::nullopt;
  return numeric_sign(evaluated.value());
}

bool is_signed_infinity(const Expression& value) {
  if (value.is_constant(MathConstant::Infinity) || value.is_constant(MathConstant::NegativeInfinity)) return true;
  // The number must come first, as in −1·Infinity, and an exact zero is refused because 0·∞ has no
  // sign.
  return value.is_mul() && value.operands().size() == 2 && value.operands()[0].is_number() &&
         !value.operands()[0].number().is_exact_zero() && value.operands()[1].is_constant(MathConstant::Infinity);
}

Expression signed_infinity(int sign) {
  if (sign > 0) return Expression::infinity();
  // A sign of 0 ends here too.
  return simplify_multiplication(std::vector{Expression::integer(-1), Expression::infinity()});
}

bool is_decided(const Expression& value) {
  return walk_tree(value, [](const Expression* e, std::vector<const Expression*>& stack) {
    if (e->is_constant(MathConstant::Undefined)) return false;
    if (e->is_function()) {
      if (e->is_function("limit") || e->is_function("undefined")) return false;
      for (const Expression& a : e->function_args()) stack.push_back(&a);
    } else if (e->is_add() || e->is_mul()) {
      for (const Expression& o : e->operands()) stack.push_back(&o);
    } else if (e->is_pow()) {
      stack.push_back(&e->base());
      stack.push_back(&e->exponent());
    }
    return true;
  });
}

std::optional<LeadingTerm> leading_term(const Expression& e, const Symbol& x) {
  auto poly = try_rational_poly_from_expression(e, x);
  if (!poly || poly->is_zero()) return std::nullopt;
  // The last coefficient belongs to the highest power: 3·x² − x gives degree 2 and coefficient 3.
  const SmallRational& lc = poly->coeffs.back();
  return LeadingTerm{poly->degree(), Expression::rational(lc.numer(), lc.denom()).simplify()};
}

}  // namespace quorvane::calculus
