#pragma once
// The results of one rebuilding walk, kept per compound node. Trees share
// their subtrees, so a walk that meets a node again answers from here and
// costs the distinct nodes of the tree rather than its unshared size (which
// can be exponential in the number of nodes).
#include <unordered_map>
#include <utility>

#include "core/expression.hpp"

namespace quorvane::inline core {

class NodeMemo {
 public:
  // The result for e: remembered, or computed now and remembered. Leaves
  // are cheap to rebuild and are not kept.
  template <class Compute>
  Expression get_or(const Expression& e, Compute&& compute) {
    if (!e.is_compound()) return compute();
    if (auto found = results_.find(e.node_for_equality()); found != results_.end()) return found->second;
    Expression result = compute();
    results_.emplace(e.node_for_equality(), result);
    return result;
  }

 private:
  // The tree being walked keeps every key node alive for the walk.
  std::unordered_map<const void*, Expression> results_;
};

}  // namespace quorvane::core
