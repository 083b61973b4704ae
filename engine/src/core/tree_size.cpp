#include "core/tree_size.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/nodes.hpp"

namespace quorvane::inline core {

namespace {

// Post-order over the distinct compound nodes: a node's count is one plus
// its children's, saturating at cap.
std::uint64_t count_by_node(const Expression& root, std::uint64_t cap) {
  std::unordered_map<const void*, std::uint64_t> count_of;
  auto known = [&](const Expression* e) { return !e->is_compound() || count_of.contains(e->node_for_equality()); };
  auto count = [&](const Expression* e) { return e->is_compound() ? count_of.at(e->node_for_equality()) : 1; };
  std::vector<std::pair<const Expression*, bool>> stack{{&root, false}};
  std::vector<const Expression*> kids;
  while (!stack.empty()) {
    auto [e, expanded] = stack.back();
    if (known(e)) {
      stack.pop_back();
      continue;
    }
    kids.clear();
    e->node_for_equality()->children(kids);
    if (!expanded) {
      stack.back().second = true;
      for (const Expression* kid : kids)
        if (!known(kid)) stack.push_back({kid, false});
      continue;
    }
    stack.pop_back();
    std::uint64_t total = 1;
    for (const Expression* kid : kids) total = std::min(cap, total + count(kid));
    count_of.emplace(e->node_for_equality(), total);
  }
  return count(&root);
}

}  // namespace

std::uint64_t unshared_node_count(const Expression& e, std::uint64_t cap) {
  const std::uint64_t stored = e.is_compound() ? e.node_for_equality()->unshared_size : 1;
  if (stored < detail::Node::kMaxUnsharedSize || cap <= stored) return std::min(stored, cap);
  return std::min(cap, count_by_node(e, cap));
}

}  // namespace quorvane::core
