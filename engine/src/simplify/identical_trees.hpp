#pragma once
// Equality strict enough that equal trees always simplify to the same
// result and print the same debug text: floats compare bit for bit, and
// record kinds beyond the arithmetic ones count as identical only when
// they share their node (a miss only costs a recomputation).
#include "core/expression.hpp"

namespace quorvane {

bool identical_trees(const Expression& a, const Expression& b);

struct IdenticalTrees {
  bool operator()(const Expression& a, const Expression& b) const { return identical_trees(a, b); }
};

}  // namespace quorvane
