/*
 * Rebuilds an expression tree with one symbol replaced by a value, recursing from the root on a
 * stack chosen to fit its depth.
 */
#include "calculus/integrals/rational/substitute_variable.hpp"

#include <vector>

#include "calculus/integrals/integral_support.hpp"
#include "core/deep_walk.hpp"

namespace quorvane::inline calculus::helpers {
namespace {

Expression replace(const Expression& e, const Symbol& x, const Expression& v) {
  switch (e.kind()) {
    // The inserted value is not searched again, so v may itself contain x: replacing x by x + 1
    // ends after one pass.
    case ExprKind::Symbol: return e.is_symbol(x) ? v : e;
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::vector<Expression> parts;
      parts.reserve(e.operands().size());
      for (const Expression& o : e.operands()) parts.push_back(replace(o, x, v));
      return e.is_add() ? integrals::sum(std::move(parts)) : integrals::product(std::move(parts));
    }
    // Base and exponent are both replaced, so x^x at 3 becomes 3^3.
    case ExprKind::Pow: return integrals::power(replace(e.base(), x, v), replace(e.exponent(), x, v));
    case ExprKind::Function: {
      std::vector<Expression> args;
      args.reserve(e.function_args().size());
      for (const Expression& a : e.function_args()) args.push_back(replace(a, x, v));
      // The call is not evaluated: sin(x) at 0 stays sin(0).
      return Expression::function(e.function_name(), std::move(args));
    }
    default: return e;
  }
}

}  // namespace

Expression substitute_variable(const Expression& e, const Symbol& x, const Expression& v) {
  return walk_on_fitting_stack(e, [&] { return replace(e, x, v); });
}

}  // namespace quorvane::calculus::helpers
