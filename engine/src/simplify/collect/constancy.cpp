/*
 * Decides by recursion over the expression tree whether it is built from numbers and constants
 * alone. Composite kinds are constant when their parts are, and the first part that is not ends
 * the search.
 */
#include "simplify/collect/constancy.hpp"

#include <algorithm>

#include "core/expression_data.hpp"
#include "simplify/rewrite/deep_walk.hpp"

namespace quorvane::inline simplify {

namespace {

bool constant_node(const Expression& e);

// An empty list counts as constant, so a call without arguments does too.
bool all_constant(std::span<const Expression> parts) { return std::all_of(parts.begin(), parts.end(), constant_node); }

bool constant_node(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Constant: return true;
    case ExprKind::Complex: return constant_node(e.complex_data().real) && constant_node(e.complex_data().imag);
    case ExprKind::Interval: return constant_node(e.interval_data().start) && constant_node(e.interval_data().end);
    case ExprKind::Add:
    case ExprKind::Mul: return all_constant(e.operands());
    case ExprKind::Pow: return constant_node(e.base()) && constant_node(e.exponent());
    // Only the arguments matter, not which function is called: sin(2) is constant, sin(x) is not.
    case ExprKind::Function: return all_constant(e.function_args());
    case ExprKind::MethodCall:
      return constant_node(e.method_call_data().object) && all_constant(e.method_call_data().args);
    default: return false;
  }
}

}  // namespace

bool is_constant(const Expression& e) {
  return test_guarded(e, false, [&] { return constant_node(e); });
}

}  // namespace quorvane::simplify
