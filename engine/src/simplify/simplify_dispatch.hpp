#pragma once
// The variant dispatch of `simplify`, for the canonical constructors that
// simplify their operands inside one simplifier call.
#include "core/expression.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline simplify {

// Whether simplify_in_scope gives e back as it is: a leaf, a number already
// in its normal kind, or a node known to be its own simplification.
inline bool simplifies_to_itself(const Expression& e) noexcept {
  if (e.is_compound()) return e.known_simplified();
  return !e.is_big_integer() || !fits_int64(e.big_integer_value());
}

// simplify_in_scope of an expression that may change: the memo, then the
// simplifier of its kind.
Expression simplify_node_in_scope(const Expression& e);

// Expression::simplify without the entry checks (depth bound, stack, memo
// scope); only for use inside a running simplifier call. What simplifies to
// itself is handed back where it is read, as the canonical constructors
// meet it for most of their operands.
inline Expression simplify_in_scope(const Expression& e) {
  if (simplifies_to_itself(e)) return e;
  return simplify_node_in_scope(e);
}

}  // namespace quorvane::simplify
