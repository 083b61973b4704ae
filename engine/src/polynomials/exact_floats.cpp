/*
 * Swaps finite floats for exact rationals in two passes: holds_float scans for one and stops at
 * the first, and only then does exact_walk rebuild the tree. An expression with nothing to replace
 * therefore costs no rebuilding. Both passes recurse through sums, products and powers, and run
 * inside one walk_on_fitting_stack call.
 */
#include "polynomials/exact_floats.hpp"

#include <cmath>
#include <vector>

#include <gmpxx.h>

#include "core/deep_walk.hpp"
#include "core/gmp_from_double.hpp"

namespace quorvane::inline polynomials {

namespace {

bool finite_float(const Expression& e) { return e.is_float() && std::isfinite(e.float_value()); }

bool holds_float(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: return finite_float(e);
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& c : e.operands())
        if (holds_float(c)) return true;
      return false;
    case ExprKind::Pow: return holds_float(e.base()) || holds_float(e.exponent());
    // Other kinds count as float-free, and exact_walk returns them as they are; the two switches
    // must descend into the same kinds.
    default: return false;
  }
}

Expression exact_walk(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: {
      if (!e.is_float()) return e;
      // The exact value of a finite float: a dyadic rational.
      const auto value = mpq_from_double(e.float_value());
      if (!value) return e;
      // 3.0 has denominator 1 and becomes the integer 3; 2.5 becomes 5/2.
      if (value->get_den() == 1) return Expression::big_integer(value->get_num());
      return Expression::big_rational(*value);
    }
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::vector<Expression> children;
      children.reserve(e.operands().size());
      for (const Expression& c : e.operands()) children.push_back(exact_walk(c));
      return e.is_add() ? Expression::add(std::move(children)) : Expression::mul(std::move(children));
    }
    case ExprKind::Pow: return Expression::pow(exact_walk(e.base()), exact_walk(e.exponent()));
    default: return e;
  }
}

}  // namespace

std::optional<Expression> exact_floats(const Expression& e) {
  return walk_on_fitting_stack(e, [&]() -> std::optional<Expression> {
    if (!holds_float(e)) return std::nullopt;
    return exact_walk(e);
  });
}

}  // namespace quorvane::polynomials
