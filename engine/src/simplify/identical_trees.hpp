#pragma once
// Equality strict enough that equal trees always simplify to the same
// result and print the same debug text: floats compare bit for bit, also
// inside records (intervals, relations, matrices, ...), whose own fields
// compare as in ==. Shared subtrees are compared once, so the cost is the
// number of distinct node pairs, not the unshared size of the trees.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

bool identical_trees(const Expression& a, const Expression& b);

struct IdenticalTrees {
  bool operator()(const Expression& a, const Expression& b) const { return identical_trees(a, b); }
};

}  // namespace quorvane::simplify
