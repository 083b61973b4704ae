/*
 * Replaces a symbol by a point from the leaves up: run answers leaves at once and sends other
 * nodes through the memo to rebuild, which substitutes the children before it simplifies the
 * parent. The memo belongs to one variable, point and set of options, which the constructor fixes.
 */
#include "calculus/point_substitution.hpp"

#include <vector>

#include "core/zero_one.hpp"
#include "simplify/rewrite/deep_walk.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {

Expression PointSubstitution::operator()(const Expression& e) {
  // A remembered node needs no descent, so the guarded walk is skipped.
  if (memo_.contains(e)) return run(e);
  return walk_guarded(e, [&] { return run(e); });
}

Expression PointSubstitution::run(const Expression& e) {
  if (e.is_symbol()) return e.symbol() == x_ ? point_ : e;
  // Kinds that are not entered come back as they are and take no memo entry.
  if (!e.is_add() && !e.is_mul() && !e.is_pow() && !e.is_function()) return e;
  return memo_.get_or(e, [&] { return rebuild(e); });
}

std::vector<Expression> PointSubstitution::each(std::span<const Expression> items) {
  std::vector<Expression> out;
  out.reserve(items.size());
  for (const Expression& item : items) out.push_back(run(item));
  return out;
}

Expression PointSubstitution::rebuild(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Add: return simplify_addition(each(e.operands())).simplify();
    case ExprKind::Pow: return simplify_power(run(e.base()), run(e.exponent())).simplify();
    case ExprKind::Function: {
      Expression call = Expression::function(e.function_name(), each(e.function_args()));
      return calls_ == PointCalls::Simplified ? call.simplify() : call;
    }
    // Only products reach this case, since run lets just four kinds through.
    default: return product(each(e.operands()));
  }
}

Expression PointSubstitution::product(const std::vector<Expression>& factors) {
  // For x · x^(−1) at 0 the factors are 0 and 0^(−1). Both flags are set, and the product is
  // returned without the final simplify. A zero alone, or a pole alone, takes the ordinary path.
  if (keep_indeterminate_) {
    bool zero = false, pole = false;
    for (const Expression& f : factors) {
      if (is_zero_to_negative_power(f) || f.is_function("undefined")) {
        pole = true;
      } else if (is_zero(f)) {
        zero = true;
      }
    }
    if (zero && pole) return simplify_multiplication(factors);
  }
  return simplify_multiplication(factors).simplify();
}

bool is_zero_to_negative_power(const Expression& e) {
  return e.is_pow() && e.exponent().is_integer() && e.exponent().integer_value() < 0 && is_zero(e.base());
}

Expression substitute_point(const Expression& e, const Symbol& variable, const Expression& point, PointCalls calls,
                            bool keep_indeterminate) {
  return PointSubstitution(variable, point, calls, keep_indeterminate)(e);
}

}  // namespace quorvane::calculus
