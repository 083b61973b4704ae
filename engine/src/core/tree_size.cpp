/*
 * Measures an expression as if each shared subtree were written out at every place it occurs,
 * without walking it again each time. The count is read from the size stored in the root when that
 * settles the answer; otherwise an explicit stack visits the distinct compound nodes and keeps one
 * total per node identity.
 */
#include "core/tree_size.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/nodes.hpp"

namespace quorvane::inline core {

namespace {

// Post-order over the distinct compound nodes: a node's total is its own
// weight plus its children's totals, saturating at cap.
std::uint64_t total_by_node(const Expression& root, std::uint64_t cap, OccurrenceWeight weight) {
  std::unordered_map<const void*, std::uint64_t> total_of;
  auto known = [&](const Expression* e) { return !e->is_compound() || total_of.contains(e->node_for_equality()); };
  auto total = [&](const Expression* e) {
    return e->is_compound() ? total_of.at(e->node_for_equality()) : std::min(cap, weight(*e));
  };
  std::vector<std::pair<const Expression*, bool>> stack{{&root, false}};
  std::vector<const Expression*> kids;
  while (!stack.empty()) {
    auto [e, expanded] = stack.back();
    // A node shared by two parents can be pushed twice before its total is known; the later copy
    // is dropped here.
    if (known(e)) {
      stack.pop_back();
      continue;
    }
    kids.clear();
    e->node_for_equality()->children(kids);
    if (!expanded) {
      // The entry stays on the stack, marked, and is met again once the children pushed above it
      // have their totals.
      stack.back().second = true;
      for (const Expression* kid : kids)
        if (!known(kid)) stack.push_back({kid, false});
      continue;
    }
    stack.pop_back();
    std::uint64_t sum = std::min(cap, weight(*e));
    for (const Expression* kid : kids) sum = std::min(cap, sum + total(kid));
    total_of.emplace(e->node_for_equality(), sum);
  }
  return total(&root);
}

std::uint64_t one(const Expression&) { return 1; }

}  // namespace

std::uint64_t unshared_node_count(const Expression& e, std::uint64_t cap) {
  const std::uint64_t stored = e.is_compound() ? e.node_for_equality()->unshared_size : 1;
  // A stored size at kMaxUnsharedSize may stand for a larger one, so it answers only when the cap
  // does not exceed it.
  if (stored < detail::Node::kMaxUnsharedSize || cap <= stored) return std::min(stored, cap);
  return std::min(cap, total_by_node(e, cap, one));
}

std::uint64_t unshared_total(const Expression& e, std::uint64_t cap, OccurrenceWeight weight) {
  return total_by_node(e, cap, weight);
}

}  // namespace quorvane::core
