#pragma once
// The variant dispatch of `simplify`, for the canonical constructors that
// simplify their operands inside one simplifier call.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// simplify_in_scope of an expression that may change: the memo, then the
// simplifier of its kind.
Expression simplify_node_in_scope(const Expression& e);

// Expression::simplify without the entry checks (depth bound, stack, memo
// scope); only for use inside a running simplifier call. A leaf other than
// a BigInteger, and a node known to be its own simplification, are handed
// back where they are read, as the canonical constructors meet them for
// most of their operands.
inline Expression simplify_in_scope(const Expression& e) {
  if (e.is_compound() ? e.known_simplified() : !e.is_big_integer()) return e;
  return simplify_node_in_scope(e);
}

// Whether simplify_in_scope gives e back as it is: a leaf, a number already
// in its normal kind, or a node known to be its own simplification.
bool simplifies_to_itself(const Expression& e) noexcept;

}  // namespace quorvane::simplify
